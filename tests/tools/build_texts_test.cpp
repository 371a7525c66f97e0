/*
 * Runs the text build against an extract written into a scratch folder inside a fresh program
 * folder, which already holds reader records and a partial settings file. build() runs BuildTexts
 * and then EnsureSettingsFile, and fails the test on any error output. The tests check that
 * records survive byte for byte with their times and that only missing settings are added. They
 * also check the catalogue and notes contents, the encodings of the written texts, that a rebuild
 * rewrites nothing unchanged, and that a short source is refused.
 */
#include "texts/build_texts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/settings_file.h"
#include "common/shipped_ini.h"
#include "extract_fixture.h"
#include "quran/verse_entry.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "support/folder_snapshot.h"
#include "support/settings_file.h"
#include "text/windows1256.h"
#include "texts/text_catalogue.h"
#include "texts/verify_texts.h"

namespace qalamora::data {
namespace {

// A program folder that a reader has used: records of every kind, a settings
// file with their own choices and without some keys.
class TextsBuild : public ::testing::Test {
 protected:
  // Each record's line names its own path, so every file has distinct bytes and a swap between
  // files would show in the snapshot.
  void SetUp() override {
    test::WriteExtractFixture(folder, kExtract);
    for (const char* record :
         {"/data/bookmark.ini", "/data/group.ini", "/data/float.ini", "/data/userdict.ini",
          "/data/lookup.ini", "/data/search.ini", "/data/tracked.ini", "/data/trackedh.ini",
          "/data/mujam/savelist.ini"})
      folder.write(record, std::string("[1]\r\nkey=reader's own record in ") + record + "\r\n");
    folder.write("/data/notes/2_255.txt", "a note");
    // Only these four settings are written; the rest must come from the build.
    test::WriteSettingsFile(folder, {{Setting::kArabFontSize, "34"},
                                     {Setting::kAjamFontColor, "#336699"},
                                     {Setting::kVerse, "2_255"},
                                     {Setting::kBmark, "3_7"}});
  }

  bool build() {
    std::ostringstream log, err;
    // The && short-circuits, so EnsureSettingsFile runs only after a successful BuildTexts.
    const bool ok = BuildTexts(folder.fs(kExtract), folder.root(), log, err) &&
                    EnsureSettingsFile(folder.root()) != ShippedWrite::kFailed;
    EXPECT_EQ(err.str(), "");
    return ok;
  }

  std::string value(const std::string& file, const std::string& section, const std::string& key) {
    // "<absent>" makes a missing key show up as itself in a failing EXPECT, distinct from an empty
    // value.
    return ReadIniDocument(folder.root() + file).value(section, key).value_or("<absent>");
  }
  std::string stored(Setting setting) {
    return StoredSetting(ProgramFolder(folder.root()), setting).value_or("<absent>");
  }

  // Joined onto the root, so the extract lies inside the program folder being checked.
  static constexpr const char* kExtract = "/scratch";
  test::TempFolder folder;
};

TEST_F(TextsBuild, NeverTouchesTheReadersRecordsAndOnlyAddsMissingSettings) {
  const auto before = test::SnapshotFolder(folder.root());
  ASSERT_TRUE(build());
  const auto after = test::SnapshotFolder(folder.root());
  for (const auto& [path, state] : before) {
    // Snapshot paths are relative, without a leading slash. The settings file may gain keys and
    // the extract is the build's input, so both are left out.
    if (path == "data/texture.ini" || path.starts_with("scratch")) continue;
    ASSERT_TRUE(after.count(path)) << path << " was deleted";
    EXPECT_TRUE(after.at(path) == state) << path << " was rewritten";
  }
  // The four keys the reader set keep their values, even though a new file would hold 28 for the
  // Arabic font size. The four keys after them were absent and receive the values a new file
  // holds.
  EXPECT_EQ(stored(Setting::kArabFontSize), "34");
  EXPECT_EQ(stored(Setting::kAjamFontColor), "#336699");
  EXPECT_EQ(stored(Setting::kVerse), "2_255");
  EXPECT_EQ(stored(Setting::kBmark), "3_7");
  EXPECT_EQ(stored(Setting::kAjamFontSize), "20");
  EXPECT_EQ(stored(Setting::kAjamFontType), "Arial");
  EXPECT_EQ(stored(Setting::kTrnSelected), "2");
  EXPECT_EQ(stored(Setting::kCdPath), "");
}

TEST_F(TextsBuild, NewSettingsFileHoldsEveryKeyWithWorkingValues) {
  // With no settings file present, EnsureSettingsFile writes a whole new one.
  std::filesystem::remove(folder.fs("\\data\\texture.ini"));
  ASSERT_TRUE(build());
  using enum Setting;
  const std::pair<Setting, const char*> expected[] = {
      {kCdPath, ""},
      {kNavJuz, "0"},
      {kPngInUse, "0"},
      {kTrnSelected, "2"},
      {kSingleWPng, "0"},
      {kExtWQuran, "1"},
      {kExtractPng, "0"},
      {kNightReading, "0"},
      {kAjamFontType, "Arial"},
      {kArabFontSize, "28"},
      {kAjamFontSize, "20"},
      {kAjamFontColor, "blue"},
      {kArabFontColor, "black"},
      {kBackgroundColor, "white"},
      {kVerse, "1_1"},
      {kTran, "0"},
      {kCabhead, "0"},
      {kBmark, "0"},
  };
  // The key name in the message identifies the failing setting.
  for (const auto& [setting, v] : expected)
    EXPECT_EQ(stored(setting), v) << SettingRowOf(setting).key;
}

TEST_F(TextsBuild, CatalogueListsEveryTextWithEveryKeyPictureFirst) {
  ASSERT_TRUE(build());
  const IniDocument catalogue = ReadIniDocument(folder.root() + std::string(kCatalogueFile));
  const auto sections = catalogue.sections();
  // There is one section per shipped text plus qur_real, which must come first.
  ASSERT_EQ(sections.size(), ShippedTexts().size() + 1);
  EXPECT_EQ(sections[0], "qur_real");
  // qur_real carries the same keys as a text, which lets the loop below require every catalogue
  // key in every section.
  EXPECT_EQ(catalogue.keys("qur_real"), catalogue.keys("wardan"));
  for (const auto& name : sections)
    for (auto key : kCatalogueKeys) EXPECT_TRUE(catalogue.value(name, key)) << name << " " << key;
  std::vector<std::string> inUse;
  for (const auto& name : sections)
    if (catalogue.value(name, "inuse") == "1") inUse.push_back(name);
  EXPECT_EQ(inUse, (std::vector<std::string>{"qur_a", "wardan"}));
  EXPECT_EQ(catalogue.value("qur_a", "lang"), "ar");
  EXPECT_EQ(catalogue.value("qur_a", "regname"), Utf8ToWindows1256("القرآن الكريم"));
  EXPECT_EQ(catalogue.value("wardan", "lang"), "en");
  for (const auto& text : ShippedTexts()) {
    // The charset and multi keys follow the source encoding: utf-8 gives charset utf-8 and multi
    // 0, and any other encoding gives windows-1256 and 1.
    const bool utf8 = text.options.encoding == TextEncoding::kUtf8;
    const std::string name(text.name);
    EXPECT_EQ(catalogue.value(name, "charset"), utf8 ? "utf-8" : "windows-1256") << name;
    EXPECT_EQ(catalogue.value(name, "multi"), utf8 ? "0" : "1") << name;
    EXPECT_EQ(catalogue.value(name, "dir"), std::string(text.dir)) << name;
  }
  for (const char* name : {"ur_maududi", "fa_dari"}) EXPECT_EQ(catalogue.value(name, "dir"), "rtl");
  // The build's own checks on the catalogue, the texts and the juz file must find no problem.
  EXPECT_TRUE(CheckCatalogueAndTexts(folder.root()).empty());
  EXPECT_TRUE(CheckJuzFile(folder.root()).empty());
}

TEST_F(TextsBuild, NotesSayWhereEachTextComesFromAndWhatChanged) {
  ASSERT_TRUE(build());
  const std::string notes = std::string(kTranslationInfoFile);
  for (const auto& text : ShippedTexts())
    for (const char* key :
         {"name", "translator", "language", "source", "licence", "encoding", "changes"})
      EXPECT_NE(value(notes, std::string(text.name), key), "<absent>") << text.name << " " << key;
  EXPECT_EQ(value(notes, "wardan", "source"), "quran-db 1.2.4, utils/translations/en_saheeh.js");
  EXPECT_NE(value(notes, "qur_a", "notice").find("CHANGING IT IS NOT ALLOWED"), std::string::npos);
  EXPECT_NE(value(notes, "qur_a", "changes").find("superscript alef U+0670 left out"),
            std::string::npos);
  EXPECT_NE(value(notes, "id_indonesian", "changes").find("U+0101"), std::string::npos);
  EXPECT_EQ(value(notes, "es_spanish", "encoding"), "utf-8");
}

TEST_F(TextsBuild, TextsAreWrittenAsTheirCatalogueSays) {
  ASSERT_TRUE(build());
  const ProgramFolder program(folder.root());
  EXPECT_EQ(Windows1256ToUtf8(ReadFile(program, "2_255", "qur_a", "2")), "بِسمِ اللَّهِ الرَّحمنِ ذلِكَ");
  EXPECT_EQ(Windows1256ToUtf8(ReadFile(program, "2_255", "qurc", "2")), "بسم الله الرحمن ذلك");
  EXPECT_EQ(ReadFile(program, "2_255", "wardan", "2"), "Verse 2:255");
  // id_indonesian writes ā as the reference &#257;, while es_spanish, a utf-8 text, keeps the
  // letter itself.
  EXPECT_EQ(ReadFile(program, "2_255", "id_indonesian", "2"), "Verse 2:255 L&#257;m");
  EXPECT_EQ(ReadFile(program, "2_255", "es_spanish", "2"), "Verse 2:255 Lām");
}

TEST_F(TextsBuild, RebuildKeepsTheReadersChoiceAndImportedTextsAndRewritesNothingUnchanged) {
  ASSERT_TRUE(build());
  const std::string catalogue = folder.root() + std::string(kCatalogueFile);
  ASSERT_TRUE(WriteIniValue(ProgramFolder(folder.root()), std::string(kCatalogueFile), "wardan",
                            "inuse", "0"));
  ASSERT_TRUE(WriteIniValue(ProgramFolder(folder.root()), std::string(kCatalogueFile),
                            "fr_hamidullah", "inuse", "1"));
  folder.writeIni("/data/translation/mine.ini", {{"1", {{"1_1", "x"}}}});
  ASSERT_TRUE(WriteIniValue(ProgramFolder(folder.root()), std::string(kCatalogueFile), "mine",
                            "listname", "Mine"));
  ASSERT_TRUE(WriteIniValue(ProgramFolder(folder.root()), std::string(kTranslationInfoFile), "mine",
                            "name", "Mine"));
  // The snapshot is taken after the edits. The second build must therefore keep the reader's inuse
  // choices, the imported text and its entries, and every file's bytes and times, the settings
  // file included.
  const auto before = test::SnapshotFolder(folder.root());
  ASSERT_TRUE(build());
  EXPECT_TRUE(test::SnapshotFolder(folder.root()) == before) << "a second build changed a file";

  // A damaged shipped text is written again from the extract, while the catalogue choices made
  // above stay as they are.
  folder.write("/data/translation/wardan.ini", "[1]\r\n1_1=damaged\r\n");
  ASSERT_TRUE(build());
  EXPECT_EQ(ReadFile(ProgramFolder(folder.root()), "1_1", "wardan", "1"), "Verse 1:1");
  EXPECT_EQ(value(std::string(kCatalogueFile), "wardan", "inuse"), "0");
  EXPECT_EQ(value(std::string(kCatalogueFile), "fr_hamidullah", "inuse"), "1");
  EXPECT_EQ(value(std::string(kCatalogueFile), "mine", "listname"), "Mine");
  EXPECT_EQ(value(std::string(kTranslationInfoFile), "mine", "name"), "Mine");
  // The reader's own text remains the last catalogue section.
  EXPECT_EQ(ReadIniDocument(catalogue).sections().back(), "mine");
}

TEST_F(TextsBuild, RefusesASourceThatIsIncomplete) {
  const std::string tsv = folder.read(std::string(kExtract) + "/quran-db/en_saheeh.tsv");
  // Cuts the TSV at the last occurrence of 114, tab, 6, tab, dropping that line and everything
  // after it, so the error must report 6235 verses.
  folder.write(std::string(kExtract) + "/quran-db/en_saheeh.tsv",
               tsv.substr(0, tsv.rfind("114\t6\t")));
  std::ostringstream log, err;
  EXPECT_FALSE(BuildTexts(folder.fs(kExtract), folder.root(), log, err));
  EXPECT_NE(err.str().find("en_saheeh.tsv: 6235 verses"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qalamora::data
