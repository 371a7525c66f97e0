/*
 * Tests the Quran reader's start and exit around its saved settings. StartQuranSession reads back
 * the verse, translation, caption and juz mode, and falls back to "1_1" when the stored verse is
 * missing or malformed. QuitNeedsExitDialog compares the current verse with the saved one, and a
 * missing saved verse counts as the first verse. ApplyExitChoice writes the session state only for
 * SaveAndExit. A write that fails keeps the program running and gives a critical notice. The
 * settings file is /data/texture.ini, as the tests that compare or break that file show.
 */
#include "quran/exit_dialog.h"

#include <gtest/gtest.h>

#include "quran/quran_session.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::QuranFolder;

// kNavJuz starts at "0", so a save that writes "1" is visible.
QuranFolder WithSavedVerse() {
  return QuranFolder(test::DefaultCatalogue(), QuranFolder::DefaultSettings(),
                     {{Setting::kNavJuz, "0"}});
}

TEST(QuranSessionStart, ReadsWhatTheLastExitSaved) {
  // The third argument gives the initial settings. kNavJuz "1" is read back as juzMode true.
  QuranFolder data(test::DefaultCatalogue(), QuranFolder::DefaultSettings(),
                   {{Setting::kNavJuz, "1"}});
  WriteSetting(data.folder, Setting::kVerse, "3_7");
  WriteSetting(data.folder, Setting::kTran, "wardan");
  WriteSetting(data.folder, Setting::kCabhead, "Sahih 2:5");
  const QuranSession session = StartQuranSession(data.folder);
  EXPECT_EQ(session.currentKey, "3_7");
  EXPECT_EQ(session.tran, "wardan");
  EXPECT_EQ(session.cabhead, "Sahih 2:5");
  EXPECT_TRUE(session.juzMode);
}

TEST(QuranSessionStart, UnsavedOrBrokenVerseStartsOnTheFirstVerse) {
  QuranFolder data;
  // With no verse setting the session opens "1_1". The default folder also gives juzMode false.
  EXPECT_EQ(StartQuranSession(data.folder).currentKey, "1_1");
  EXPECT_FALSE(StartQuranSession(data.folder).juzMode);
  // Each stored value is rejected and replaced by "1_1": no separator, a verse past surah 2's
  // length, a tree node key, a leading zero, an empty verse part, and a non-number.
  for (const char* stored : {"0", "2_287", "root2", "02_5", "2_", "x"}) {
    WriteSetting(data.folder, Setting::kVerse, stored);
    EXPECT_EQ(StartupVerseKey(data.folder), "1_1") << stored;
  }
}

TEST(ExitDialog, AsksOnlyWhenTheVerseChanged) {
  QuranFolder data;
  WriteSetting(data.folder, Setting::kVerse, "2_255");
  EXPECT_FALSE(QuitNeedsExitDialog(data.folder, "2_255"));
  // The dialog appears only when the current key differs from the saved one.
  EXPECT_TRUE(QuitNeedsExitDialog(data.folder, "2_256"));
  // The caption turns the surah_verse key around: "2_255" reads as "255:2" after the surah's name.
  EXPECT_EQ(ExitSaveCaption("2_255"), "Save verse Surah al-Baqarah 255:2 and Exit");
}

// Without a saved verse the next start opens the first verse, so leaving on it
// has nothing to remember.
TEST(ExitDialog, NoSavedVerseCountsAsTheFirstVerse) {
  QuranFolder data;
  // This is a precondition: the default folder has no saved verse at all.
  ASSERT_EQ(StoredSetting(data.folder, Setting::kVerse), std::nullopt);
  // StartupVerseKey gives "1_1" here, so quitting on the verse a start would open anyway asks
  // nothing.
  EXPECT_FALSE(QuitNeedsExitDialog(data.folder, StartupVerseKey(data.folder)));
  EXPECT_TRUE(QuitNeedsExitDialog(data.folder, "2_255"));
}

TEST(ExitDialog, SaveWritesVerseStateAndEnds) {
  QuranFolder data = WithSavedVerse();
  QuranSession session;
  session.currentKey = "2_255";
  session.juzMode = true;
  session.tran = "wardan";
  session.cabhead = "Sahih 2:5";
  // SaveAndExit writes kNavJuz from juzMode as "1" or "0", together with the verse, translation
  // and caption. A successful save ends the program with no notice.
  const ExitOutcome outcome = ApplyExitChoice(data.folder, ExitChoice::SaveAndExit, session);
  EXPECT_TRUE(outcome.endProgram);
  EXPECT_EQ(outcome.notice, std::nullopt);
  EXPECT_EQ(StoredSetting(data.folder, Setting::kNavJuz), "1");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kVerse), "2_255");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kTran), "wardan");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kCabhead), "Sahih 2:5");
  // After the save the stored verse equals the current one, so quitting again needs no dialog.
  EXPECT_FALSE(QuitNeedsExitDialog(data.folder, "2_255"));

  // Saving again with juzMode false stores "0". kNavJuz is therefore written on each save, not
  // only set when juz mode is on.
  session.juzMode = false;
  ApplyExitChoice(data.folder, ExitChoice::SaveAndExit, session);
  EXPECT_EQ(StoredSetting(data.folder, Setting::kNavJuz), "0");
}

TEST(ExitDialog, OtherOptionsWriteNothing) {
  QuranFolder data = WithSavedVerse();
  // The verse is written before the snapshot, so the comparison below covers the whole settings
  // file.
  WriteSetting(data.folder, Setting::kVerse, "1_1");
  const std::string before = data.dir.read("/data/texture.ini");
  QuranSession session;
  session.currentKey = "2_255";
  session.juzMode = true;
  const ExitOutcome without = ApplyExitChoice(data.folder, ExitChoice::ExitWithoutSaving, session);
  EXPECT_TRUE(without.endProgram);
  // Of the three choices, Cancel is the one that keeps the program running.
  const ExitOutcome cancel = ApplyExitChoice(data.folder, ExitChoice::Cancel, session);
  EXPECT_FALSE(cancel.endProgram);
  EXPECT_EQ(data.dir.read("/data/texture.ini"), before);
}

TEST(ExitDialog, FailedSaveKeepsTheProgramRunning) {
  QuranFolder data;
  std::filesystem::remove(data.dir.fs("/data/texture.ini"));
  // A directory in place of the settings file makes the save fail.
  std::filesystem::create_directory(data.dir.fs("/data/texture.ini"));
  QuranSession session;
  session.currentKey = "2_255";
  const ExitOutcome outcome = ApplyExitChoice(data.folder, ExitChoice::SaveAndExit, session);
  EXPECT_FALSE(outcome.endProgram);
  ASSERT_TRUE(outcome.notice);
  EXPECT_EQ(outcome.notice->icon, NoticeIcon::Critical);
}

}  // namespace
}  // namespace qalamora
