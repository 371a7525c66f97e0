// Smoke tests on the program folder that `qalamora-data build` made in this
// build tree; they skip when it has not been built.
#include <gtest/gtest.h>

#include <sstream>

#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/text_match.h"
#include "text/windows1256.h"
#include "texts/verify_texts.h"

namespace qalamora::data {
namespace {

// The folder path is fixed at compile time. SetUp skips every test when qur_a.ini is absent, so a
// tree where the folder was never built reports skips rather than failures.
class SmokeOnBuiltFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(root + "/data/translation/qur_a.ini"))
      GTEST_SKIP() << "no built data in " << root;
  }
  const std::string root = QALAMORA_BUILT_PROGRAM_DIR;
};

// Stream extraction splits on any run of spaces, tabs or line ends, so token lists still match
// when removing marks leaves extra spacing.
std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

TEST_F(SmokeOnBuiltFolder, QurAWithoutVowelMarksIsQurcTokenForToken) {
  const ProgramFolder program(root);
  int checked = 0;
  // Visits every verse of every surah. The key joins surah and verse, so "2_255" is verse 255 of
  // surah 2, and the section is the surah number alone.
  for (int s = 1; s <= kSurahCount; ++s) {
    for (int v = 1; v <= SurahVerseCount(s); ++v) {
      const std::string key = std::to_string(s) + "_" + std::to_string(v),
                        section = std::to_string(s);
      const auto vowelled = Tokens(RemoveVowelMarks(ReadFile(program, key, "qur_a", section)));
      const auto clean = Tokens(ReadFile(program, key, "qurc", section));
      // ASSERT stops at the first differing verse, and the message converts its Windows-1256 text
      // to UTF-8 so it is readable.
      ASSERT_EQ(vowelled, clean) << key << ": "
                                 << Windows1256ToUtf8(ReadFile(program, key, "qur_a", section));
      ++checked;
    }
  }
  // Holds only when the SurahVerseCount values over all surahs add up to kVerseCount.
  EXPECT_EQ(checked, kVerseCount);
}

TEST_F(SmokeOnBuiltFolder, VerifyFindsNoProblems) {
  EXPECT_EQ(CheckCatalogueAndTexts(root), std::vector<std::string>{});
  EXPECT_EQ(CheckJuzFile(root), std::vector<std::string>{});
}

TEST_F(SmokeOnBuiltFolder, AyatAlKursiReadsInArabicEnglishAndUrdu) {
  const ProgramFolder program(root);
  EXPECT_TRUE(Windows1256ToUtf8(ReadFile(program, "2_255", "qur_a", "2"))
                  .starts_with("اللَّهُ لا إِلهَ إِلّا هُوَ"));
  EXPECT_TRUE(ReadFile(program, "2_255", "wardan", "2")
                  .starts_with("Allah - there is no deity except Him"));
  EXPECT_TRUE(Windows1256ToUtf8(ReadFile(program, "2_255", "ur_maududi", "2"))
                  .starts_with("اللہ، وہ زندہ"));
  // The Spanish text must record utf-8 as its charset in textopt.ini.
  EXPECT_EQ(ReadIniValue(program, "/data/textopt.ini", "es_spanish", "charset"), "utf-8");
}

}  // namespace
}  // namespace qalamora::data
