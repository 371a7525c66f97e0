/*
 * Tests RunImportTranslation, which takes a program folder, a surah|verse|text file and
 * --name/--title options, and adds a translation text to the folder's catalogue and translation
 * info. SetUp writes a minimal built folder, and each input is written to a second temporary
 * folder. Each run gets fresh log and error streams, and its results are read back as INI values.
 * Accepted imports check the stored text, charset, direction and catalogue keys. Refused ones
 * check the error message and that a snapshot of the folder is unchanged.
 */
#include "texts/import_translation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/shipped_ini.h"
#include "quran/verse_entry.h"
#include "storage/program_folder.h"
#include "support/folder_snapshot.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "text/windows1256.h"
#include "texts/text_catalogue.h"

namespace qalamora::data {
namespace {

class ImportTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // textopt.ini lists qur_real and qur_a, so both names count as taken. Its presence also marks
    // the folder as built, as the last test shows by removing it.
    folder.writeIni("/data/textopt.ini", {{"qur_real", {{"avail", "1"}, {"inuse", "0"}}},
                                          {"qur_a", {{"avail", "1"}, {"inuse", "1"}}}});
    folder.writeIni("\\data\\trn.ini", {{"qur_a", {{"name", "Al-Quran"}}}});
    test::WriteSettingsFile(folder, {{Setting::kTrnSelected, "1"}});
    folder.writeIni("/data/bookmark.ini", {{"1", {{"key", "2_255"}}}});
  }

  int run(const std::vector<std::string>& args) {
    // Both streams are emptied so that each run's messages are checked on their own.
    log.str(""), err.str("");
    return RunImportTranslation(args, log, err);
  }

  // The input sits outside the program folder, so snapshots of that folder see only what the
  // import writes.
  int import(const std::string& content, const std::string& name, const std::string& title,
             std::vector<std::string> extra = {}) {
    inputs.write("/input.txt", content);
    std::vector<std::string> args{folder.root(), inputs.fs("/input.txt"), "--name", name, "--title",
                                  title};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  // "<absent>" stands for a missing section or key.
  std::string value(std::string_view file, const std::string& section, const std::string& key) {
    return ReadIniDocument(folder.root() + std::string(file))
        .value(section, key)
        .value_or("<absent>");
  }

  test::TempFolder folder;  // the program folder
  test::TempFolder inputs;  // files to import, outside it
  std::ostringstream log, err;
};

TEST_F(ImportTranslationTest, ExampleFileBecomesAWindows1256Text) {
  ASSERT_EQ(run({folder.root(), QALAMORA_FIXTURES_DIR "/translation-example.txt", "--name",
                 "example", "--title", "Example translation", "--lang", "en"}),
            0)
      << err.str();
  const ProgramFolder program(folder.root());
  // Verse text is read back by the verse key "2_255". The expected text has its slash written as
  // &#47; and keeps é.
  EXPECT_EQ(Windows1256ToUtf8(ReadFile(program, "2_255", "example", "2")),
            "Example text of verse 255 of surah 2, with a slash &#47; and an é.");
  // The new text is appended as the catalogue's last section.
  const auto sections = ReadIniDocument(folder.root() + std::string(kCatalogueFile)).sections();
  EXPECT_EQ(sections.back(), "example");
  const std::pair<const char*, const char*> keys[] = {{"avail", "1"},
                                                      {"listname", "Example translation"},
                                                      {"regname", "Example translation"},
                                                      {"inuse", "0"},
                                                      {"fromcd", "0"},
                                                      {"lang", "en"},
                                                      {"multi", "1"},
                                                      {"charset", "windows-1256"},
                                                      {"dir", "ltr"}};
  for (const auto& [key, expected] : keys)
    EXPECT_EQ(value(kCatalogueFile, "example", key), expected) << key;
  EXPECT_NE(value(kTranslationInfoFile, "example", "notice").find("translator's licence notice"),
            std::string::npos);
  // note counts the verses given out of 6236, and an existing entry such as qur_a keeps its value.
  EXPECT_EQ(value(kTranslationInfoFile, "example", "note"), "5 of 6236 verses");
  EXPECT_EQ(value(kTranslationInfoFile, "qur_a", "name"), "Al-Quran");
  EXPECT_NE(log.str().find("imported example: 5 of 6236 verses"), std::string::npos) << log.str();
}

TEST_F(ImportTranslationTest, WindowsCodePageWhenEveryLetterFits) {
  ASSERT_EQ(import("1|1|Au nom d'Allah, le Tout Miséricordieux\n2|255|Allah !\n", "mine",
                   "Ma traduction", {"--lang", "fr"}),
            0)
      << err.str();
  // Every letter of the French text exists in Windows-1256, so the text and its title are stored
  // in that code page. No licence in the file yields the default licence text.
  EXPECT_EQ(value(kCatalogueFile, "mine", "charset"), "windows-1256");
  EXPECT_EQ(value(kCatalogueFile, "mine", "multi"), "1");
  EXPECT_EQ(value(kCatalogueFile, "mine", "listname"), *Utf8ToWindows1256("Ma traduction"));
  EXPECT_EQ(ReadFile(ProgramFolder(folder.root()), "1_1", "mine", "1"),
            *Utf8ToWindows1256("Au nom d'Allah, le Tout Miséricordieux"));
  EXPECT_EQ(value(kTranslationInfoFile, "mine", "licence"), "not stated in the imported file");
}

TEST_F(ImportTranslationTest, RightToLeftByLanguageUnlessGiven) {
  // Direction follows the language, with ur giving rtl, unless --dir overrides it.
  ASSERT_EQ(import("1|1|ک\n", "urdu_one", "Urdu", {"--lang", "ur"}), 0) << err.str();
  EXPECT_EQ(value(kCatalogueFile, "urdu_one", "dir"), "rtl");
  ASSERT_EQ(import("1|1|x\n", "forced", "Forced", {"--lang", "en", "--dir", "rtl"}), 0)
      << err.str();
  EXPECT_EQ(value(kCatalogueFile, "forced", "dir"), "rtl");
}

TEST_F(ImportTranslationTest, MalformedFileNamesTheLineAndChangesNothing) {
  struct Case {
    const char* name;
    std::string content;
    const char* message;
  } cases[] = {
      {"no bars", "1|1|fine\n1 2 text\n", "input.txt:2: expected surah|verse|text"},
      {"surah out of range", "115|1|x\n", "input.txt:1: \"115\" is not a surah number"},
      {"verse out of range", "# note\n1|8|x\n",
       "input.txt:2: surah 1 has verses 1 to 7, not \"8\""},
      {"not a number", "1|one|x\n", "input.txt:1: surah 1 has verses 1 to 7, not \"one\""},
      {"empty text", "1|1|   \n", "input.txt:1: verse 1:1 has no text"},
      {"repeated verse", "1|1|a\n\n1|1|b\n", "input.txt:3: verse 1:1 was already given on line 1"},
      {"not UTF-8", "1|1|a\n1|2|caf\xE9\n", "input.txt:2: not valid UTF-8"},
      {"no verses", "# only notes\n\n", "input.txt: no verse lines"},
  };
  // Comment and blank lines are skipped but still counted, so errors name the file's own line. A
  // verse that is not a number is reported as out of range.
  for (const auto& c : cases) {
    const auto before = test::SnapshotFolder(folder.root());
    EXPECT_EQ(import(c.content, "broken", "Broken"), 1) << c.name;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
    EXPECT_TRUE(test::SnapshotFolder(folder.root()) == before) << c.name << " changed the folder";
  }
}

TEST_F(ImportTranslationTest, RefusedNamesAndTitlesChangeNothing) {
  struct Case {
    const char* name;
    std::string id, title;
    std::vector<std::string> extra;
    const char* message;
  } cases[] = {
      {"name in the catalogue", "qur_a", "X", {}, "a text named qur_a already exists"},
      {"shipped name", "wardan", "X", {}, "a text named wardan already exists"},
      {"picture pseudo-text", "qur_real", "X", {}, "already exists"},
      {"path in the name", "../x", "X", {}, "--name must be"},
      {"capitals", "Mine", "X", {}, "--name must be"},
      {"direction", "mine", "X", {"--dir", "up"}, "--dir must be rtl or ltr"},
      {"language", "mine", "X", {"--lang", "english"}, "--lang must be"},
      {"empty title", "mine", " ", {}, "--title must not be empty"},
      {"UTF-8 text with a non-ASCII title", "mine", "Français", {}, "its --title must be ASCII"},
  };
  // wardan is absent from this test's catalogue, so it is refused as a shipped name. Ā does not
  // fit Windows-1256, and a text in UTF-8 must have an ASCII title.
  for (const auto& c : cases) {
    const auto before = test::SnapshotFolder(folder.root());
    EXPECT_EQ(import("1|1|Ā\n", c.id, c.title, c.extra), 1) << c.name;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
    EXPECT_TRUE(test::SnapshotFolder(folder.root()) == before) << c.name << " changed the folder";
  }
}

TEST_F(ImportTranslationTest, NeedsABuiltFolderAndBothRequiredOptions) {
  // Without textopt.ini the folder is treated as unbuilt and nothing is written. A missing --title
  // is refused with its own message.
  std::filesystem::remove(folder.fs("/data/textopt.ini"));
  EXPECT_EQ(import("1|1|x\n", "mine", "Mine"), 1);
  EXPECT_NE(err.str().find("run qalamora-data build on it first"), std::string::npos) << err.str();
  EXPECT_FALSE(folder.exists("/data/translation/mine.ini"));
  EXPECT_EQ(run({folder.root(), "file.txt", "--name", "x"}), 1);
  EXPECT_NE(err.str().find("--name and --title are required"), std::string::npos);
}

}  // namespace
}  // namespace qalamora::data
