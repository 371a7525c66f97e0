// The demonstration hadith library as the build writes it.
#include <gtest/gtest.h>

#include "common/content_steps.h"
#include "hadith/hadith_import.h"
#include "hadith/hadith_library_check.h"
#include "hadith/hadith_settings.h"
#include "hadith_test_support.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

using test::Cp;
using test::TempFolder;

// Each test gets a fresh temporary folder where BuildDemoHadithLibrary has already run. When the
// build fails, the step's error stream is shown.
class DemoLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BuildDemoHadithLibrary(step_.context(folder_.root()))) << step_.err.str();
  }
  IniDocument ini(const std::string& relative) const { return IniDocument(folder_.read(relative)); }
  // A missing section or key yields "<missing>", so the comparison fails with a readable value
  // instead of throwing.
  std::string value(const std::string& relative, const std::string& section,
                    const std::string& key) const {
    return ini(relative).value(section, key).value_or("<missing>");
  }

  TempFolder folder_;
  test::StepContext step_;
};

TEST_F(DemoLibrary, BookListNamesTwoDemonstrationBooks) {
  const IniDocument list = ini("/data/hadith/e-books.ini");
  // Both the section order and the key order within each book are checked exactly.
  ASSERT_EQ(list.sections(), (std::vector<std::string>{"1", "2"}));
  for (const std::string book : {"1", "2"}) {
    EXPECT_EQ(list.keys(book), (std::vector<std::string>{"inuse", "kitab", "comul", "tos"}));
    EXPECT_EQ(list.value(book, "inuse"), "1");
    // rfind with start position 0 returns 0 only when the title begins with "Demonstration".
    EXPECT_EQ(list.value(book, "kitab")->rfind("Demonstration", 0), 0u) << book;
  }
  EXPECT_EQ(list.value("1", "comul"), "10");
  EXPECT_EQ(list.value("1", "tos"), "10");
  EXPECT_EQ(list.value("2", "comul"), "12");
  EXPECT_EQ(list.value("2", "tos"), "12");
}

TEST_F(DemoLibrary, ConfigurationHoldsBookKeysAndTextDefaults) {
  const IniDocument config = ini("/data/hadith/config.ini");
  // The defaults of the hadith text settings dialog: Sanad, Matan, Tahqiq, size, background,
  // general.
  const ProgramFolder folder(folder_.root());
  using enum HadithSetting;
  EXPECT_EQ(StoredHadithSetting(folder, kSanad), "teal");
  EXPECT_EQ(StoredHadithSetting(folder, kMatan), "green");
  EXPECT_EQ(StoredHadithSetting(folder, kNotes), "teal");
  EXPECT_EQ(StoredHadithSetting(folder, kTextSize), "17");
  EXPECT_EQ(StoredHadithSetting(folder, kBackground), "white");
  EXPECT_EQ(StoredHadithSetting(folder, kGeneralText), "black");
  // These three settings need only be stored and non-empty. value_or("") turns a missing one into
  // an empty string, which fails.
  for (const HadithSetting setting : {kSunan, kKitab, kBab})
    EXPECT_FALSE(StoredHadithSetting(folder, setting).value_or("").empty())
        << HadithSettingRowOf(setting).key;
  for (const std::string book : {"1", "2"}) {
    EXPECT_EQ(config.value("indexdoc", book), "2");
    EXPECT_EQ(config.value("dir", book)->rfind("Demonstration", 0), 0u);
    // Each book's kitab entry in its own section must equal its entry in the dir section.
    EXPECT_EQ(config.value(book, "kitab"), config.value("dir", book));
    EXPECT_NE(config.value(book, "arab")->find(Cp("تجريبية")), std::string::npos);
  }
  EXPECT_EQ(config.value("1", "tos"), "9");
  EXPECT_EQ(config.value("2", "tos"), "11");
}

TEST_F(DemoLibrary, BothTextFilesSplitAtTos) {
  for (const int book : {1, 2}) {
    const std::string folder = "/data/hadith/" + std::to_string(book);
    // The tos value from config.ini (9 for book 1, 11 for book 2) is the split point. Entries
    // numbered below it belong in tosh1.ini, the rest in tosh2.ini. For book 1, entry 8 goes in
    // tosh1.ini and entry 9 in tosh2.ini.
    const int tos = std::stoi(value("/data/hadith/config.ini", std::to_string(book), "tos"));
    const IniDocument first = ini(folder + "/tosh1.ini"), second = ini(folder + "/tosh2.ini");
    ASSERT_FALSE(first.sections().empty());
    ASSERT_FALSE(second.sections().empty());
    for (const std::string& entry : first.sections()) EXPECT_LT(std::stoi(entry), tos);
    for (const std::string& entry : second.sections()) EXPECT_GE(std::stoi(entry), tos);
    for (const IniDocument* file : {&first, &second}) {
      for (const std::string& entry : file->sections()) {
        EXPECT_EQ(file->keys(entry),
                  (std::vector<std::string>{"hadith", "hadno", "kitab", "bab", "tost"}));
        const std::string tost = file->value(entry, "tost").value();
        // Every text says what it is; no text could pass for a hadith.
        EXPECT_NE(tost.find(Cp("تجريبي")), std::string::npos) << book << "_" << entry;
        // Entries marked hadith=1 must hold both markers and the disclaimer phrase. Every other
        // entry must have hadno 0.
        if (file->value(entry, "hadith") == "1") {
          EXPECT_NE(tost.find("#SANAD#"), std::string::npos);
          EXPECT_NE(tost.find("#MATAN#"), std::string::npos);
          EXPECT_NE(tost.find(Cp("وليس حديثا")), std::string::npos) << book << "_" << entry;
        } else {
          EXPECT_EQ(file->value(entry, "hadno"), "0");
        }
      }
    }
  }
}

TEST_F(DemoLibrary, IndexesAgree) {
  EXPECT_EQ(CheckHadithLibrary(folder_.root()), std::vector<std::string>{});
  EXPECT_TRUE(VerifyHadithLibrary(step_.context(folder_.root())));
}

TEST_F(DemoLibrary, RebuildKeepsTheReadersChoicesAndImportedBooks) {
  std::string list = folder_.read("/data/hadith/e-books.ini");
  // Imitates a reader: book 1 is switched off, the matan colour is changed, and a book is
  // imported, which becomes book 3. The replace lengths 7 and 11 are the lengths of "inuse=1" and
  // "matan=green".
  list.replace(list.find("inuse=1"), 7, "inuse=0");
  folder_.write("/data/hadith/e-books.ini", list);
  std::string config = folder_.read("/data/hadith/config.ini");
  config.replace(config.find("matan=green"), 11, "matan=#112233");
  folder_.write("/data/hadith/config.ini", config);
  ASSERT_TRUE(
      ImportHadithCsv(folder_.root(),
                      "book,book title,arabic title,kitab,kitab title,bab,bab title,printed "
                      "number,chain,body,notes\nb,Reader Book,,k,K,1,B,1,,x,\n")
          .ok());
  // The whole folder is compared before and after, so the rebuild must write no file at all while
  // the demonstration books are intact.
  const auto before = test::Snapshot(folder_.root());
  ASSERT_TRUE(BuildDemoHadithLibrary(step_.context(folder_.root())));
  EXPECT_EQ(test::Snapshot(folder_.root()), before);  // nothing rewritten
  EXPECT_EQ(value("/data/hadith/e-books.ini", "1", "inuse"), "0");
  EXPECT_EQ(StoredHadithSetting(ProgramFolder(folder_.root()), HadithSetting::kMatan), "#112233");
  EXPECT_EQ(value("/data/hadith/e-books.ini", "3", "kitab"), "Reader Book");
}

TEST_F(DemoLibrary, RestoresADamagedDemonstrationBook) {
  // An empty paging.ini for book 1 makes the check report problems. The rebuild must then restore
  // that book.
  folder_.write("/data/hadith/1/paging.ini", "");
  EXPECT_FALSE(CheckHadithLibrary(folder_.root()).empty());
  ASSERT_TRUE(BuildDemoHadithLibrary(step_.context(folder_.root())));
  EXPECT_TRUE(CheckHadithLibrary(folder_.root()).empty());
}

// In a library that holds only an imported book, the build still succeeds. It adds no
// demonstration books and logs that they are left out.
TEST(DemoLibraryBesideReaderBooks, LeavesALibraryOfOtherBooksAlone) {
  TempFolder folder;
  ASSERT_TRUE(
      ImportHadithCsv(folder.root(),
                      "book,book title,arabic title,kitab,kitab title,bab,bab title,printed "
                      "number,chain,body,notes\nb,Reader Book,,k,K,1,B,1,,x,\n")
          .ok());
  const auto before = test::Snapshot(folder.root());
  test::StepContext step;
  EXPECT_TRUE(BuildDemoHadithLibrary(step.context(folder.root())));
  EXPECT_EQ(test::Snapshot(folder.root()), before);
  EXPECT_NE(step.log.str().find("demonstration books are left out"), std::string::npos);
}

}  // namespace
}  // namespace qalamora::data
