// The fixed pages, the start-up picture and the help pages as the build writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "common/content_steps.h"
#include "hadith_test_support.h"
#include "storage/ini_document.h"
#include "support/temp_folder.h"
#include "text/windows1256.h"

namespace qalamora::data {
namespace {

using test::Cp;
using test::TempFolder;

// SetUp runs the page, picture and help steps in that order on a fresh folder and asserts each
// one, so every test sees all three outputs.
class FixedContent : public ::testing::Test {
 protected:
  void SetUp() override {
    const DataContext ctx = step_.context(folder_.root());
    ASSERT_TRUE(BuildFixedPages(ctx)) << step_.err.str();
    ASSERT_TRUE(BuildStartupPicture(ctx)) << step_.err.str();
    ASSERT_TRUE(BuildHelpPages(ctx)) << step_.err.str();
  }
  TempFolder folder_;
  test::StepContext step_;
};

TEST_F(FixedContent, PagesAreWindows1256AndSaySo) {
  // Each page is searched in its raw bytes for the windows-1256 charset declaration.
  for (const char* page :
       {"/tvcss/arakeys.htm", "/tvcss/lookup_table.htm", "/data/template.htm", "/help/index.htm"}) {
    const std::string bytes = folder_.read(page);
    EXPECT_NE(bytes.find("charset=windows-1256"), std::string::npos) << page;
  }
}

TEST_F(FixedContent, KeyboardOffersEveryLetterHamzaFormAndMark) {
  const std::string page = folder_.read("/tvcss/arakeys.htm");
  for (const char* letter :
       {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع",
        "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي", "ة", "ى", "ء", "أ", "إ", "آ", "ؤ", "ئ"})
    EXPECT_NE(page.find(Cp(letter)), std::string::npos) << letter;
  for (const char* mark :
       {"\\u064E", "\\u064F", "\\u0650", "\\u0652", "\\u0651", "\\u064B", "\\u064C", "\\u064D"})
    EXPECT_NE(page.find(mark), std::string::npos) << mark;
  for (const char* key : {">Space<", ">Backspace<", ">Clear<", ">Search<"})
    EXPECT_NE(page.find(key), std::string::npos);
  // The search link carries the query after "?".
  EXPECT_NE(page.find("window.location.href = \"?\" + encoded"), std::string::npos);
}

TEST_F(FixedContent, KeyboardCarriesTheCodePageTable) {
  const std::string page = folder_.read("/tvcss/arakeys.htm");
  // The {{CP1256_HIGH}} placeholder must have been replaced.
  EXPECT_EQ(page.find("{{CP1256_HIGH}}"), std::string::npos);
  std::smatch found;
  ASSERT_TRUE(
      std::regex_search(page, found, std::regex("CP1256_HIGH = \"((\\\\u[0-9A-F]{4}){128})\"")));
  const std::string table = found[1];
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    // Each escape is 6 characters, and its hex digits start 2 characters in. Byte 0x81 therefore
    // reads characters 8 to 11 of the table.
    const unsigned cp = std::stoul(table.substr((byte - 0x80) * 6 + 2, 4), nullptr, 16);
    EXPECT_EQ(cp, static_cast<unsigned>(Windows1256ToUnicode(static_cast<unsigned char>(byte))))
        << byte;
  }
}

TEST_F(FixedContent, LookupPageTeachesTheExamples) {
  const std::string page = folder_.read("/tvcss/lookup_table.htm");
  for (const char* example :
       {"34:18", "34:yaasin", "1-7:1", "1,3,5-7:2", "*5:1", "*1-10:1", "34:yaasin;1-3:1"})
    EXPECT_NE(page.find(example), std::string::npos) << example;
}

TEST_F(FixedContent, PrintTemplateHasTitlePageNumberAndDate) {
  const std::string page = folder_.read("/data/template.htm");
  for (const char* field : {"id=\"header\"", "id=\"footer\"", "class=\"title\"",
                            "class=\"pageNumber\"", "class=\"date\""})
    EXPECT_NE(page.find(field), std::string::npos) << field;
}

TEST_F(FixedContent, StartupPictureIsAGif) {
  const std::string picture = folder_.read("/tvcss/prog.gif");
  // A GIF89a file starts with the six-byte signature and ends with the ';' trailer byte.
  EXPECT_EQ(picture.substr(0, 6), "GIF89a");
  EXPECT_EQ(picture.back(), ';');
}

TEST_F(FixedContent, HelpContentsNameExistingPagesIndexFirst) {
  const IniDocument contents(folder_.read("/help/root.ini"));
  const std::vector<std::string> chapters = contents.sections();
  ASSERT_GE(chapters.size(), 4u);
  // The first key of the first chapter must point to index.htm.
  EXPECT_EQ(contents.value(chapters[0], contents.keys(chapters[0])[0]),
            "Welcome to Qalamora,index.htm");
  size_t pages = 0;
  for (const std::string& chapter : chapters) {
    for (const std::string& key : contents.keys(chapter)) {
      const std::string entry = contents.value(chapter, key).value();
      // The help window splits at the comma: exactly one, title first.
      ASSERT_EQ(std::count(entry.begin(), entry.end(), ','), 1) << entry;
      // The file name after the comma must exist in the help folder.
      EXPECT_TRUE(folder_.exists("/help/" + entry.substr(entry.find(',') + 1))) << entry;
      ++pages;
    }
  }
  EXPECT_GE(pages, 15u);
  EXPECT_TRUE(std::filesystem::is_directory(folder_.fs("/help/images")));
}

TEST_F(FixedContent, HelpPagesSurviveTheHelpWindowsRewriting) {
  // The help window rewrites every "images" into a path to the help folder,
  // drops backslashes, and treats links holding "?" as commands.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.fs("/help"))) {
    if (entry.path().extension() != ".htm") continue;
    const std::string page = folder_.read("/help/" + entry.path().filename().string());
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(page.find('\\'), std::string::npos) << name;
    // Removes every src="images/ prefix. Any "images" still left would also be rewritten by the
    // help window and break the page.
    std::string withoutPictures = std::regex_replace(page, std::regex("src=\"images/"), "");
    EXPECT_EQ(withoutPictures.find("images"), std::string::npos) << name;
    const std::regex link("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link);
         it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1];
      EXPECT_EQ(target.find('?'), std::string::npos) << name << ": " << target;
      // Pages are shown from the temp folder, so links go through ../help/.
      ASSERT_EQ(target.rfind("../help/", 0), 0u) << name << ": " << target;
      EXPECT_TRUE(folder_.exists("/help/" + target.substr(8))) << name << ": " << target;
    }
  }
}

TEST_F(FixedContent, HelpPicturesAreShippedAndEveryShippedPictureIsShown) {
  // A picture goes in as <img src="images/NAME">: the help window rewrites that
  // "images" into the help folder's path, so no other form would be found.
  const std::regex picture("<img [^>]*>", std::regex::icase);
  const std::regex source("src=\"images/([^\"/]+)\"");
  // Collects every picture name the pages show. Afterwards each file in the images folder must be
  // among them, so no picture ships unused.
  std::set<std::string> shown;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.fs("/help"))) {
    if (entry.path().extension() != ".htm") continue;
    const std::string name = entry.path().filename().string();
    const std::string page = folder_.read("/help/" + name);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), picture);
         it != std::sregex_iterator(); ++it) {
      const std::string tag = (*it)[0];
      std::smatch file;
      // Every img tag needs a src of images/NAME with no subfolder, plus an alt attribute.
      ASSERT_TRUE(std::regex_search(tag, file, source)) << name << ": " << tag;
      EXPECT_NE(tag.find(" alt=\""), std::string::npos) << name << ": " << tag;
      EXPECT_TRUE(folder_.exists("/help/images/" + file[1].str())) << name << ": " << tag;
      shown.insert(file[1]);
    }
  }
  EXPECT_FALSE(shown.empty());
  for (const auto& entry : std::filesystem::directory_iterator(folder_.fs("/help/images")))
    EXPECT_EQ(shown.count(entry.path().filename().string()), 1u) << entry.path().filename();
}

TEST_F(FixedContent, VerifyFindsAMissingHelpPage) {
  EXPECT_TRUE(VerifyFixedContent(step_.context(folder_.root())));
  std::filesystem::remove(folder_.fs("/help/word_index.htm"));
  // A fresh StepContext keeps the error stream limited to the second run's output.
  test::StepContext again;
  EXPECT_FALSE(VerifyFixedContent(again.context(folder_.root())));
  EXPECT_NE(again.err.str().find("/help/word_index.htm"), std::string::npos);
}

// After one page is changed by hand and the steps run again, only that page's snapshot entry may
// differ. Snapshot names are relative paths without a leading slash.
TEST_F(FixedContent, RebuildRewritesOnlyChangedFiles) {
  folder_.write("/tvcss/lookup_table.htm", "changed by hand");
  const auto before = test::Snapshot(folder_.root());
  test::StepContext again;
  ASSERT_TRUE(BuildFixedPages(again.context(folder_.root())));
  ASSERT_TRUE(BuildStartupPicture(again.context(folder_.root())));
  ASSERT_TRUE(BuildHelpPages(again.context(folder_.root())));
  auto after = test::Snapshot(folder_.root());
  for (const auto& [name, stamped] : before) {
    if (name == "tvcss/lookup_table.htm") {
      EXPECT_NE(after[name], stamped);
    } else {
      EXPECT_EQ(after[name], stamped) << name;
    }
  }
}

}  // namespace
}  // namespace qalamora::data
