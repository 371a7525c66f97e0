/*
 * CheckTextFile reports what is wrong in a verse file parsed as an IniDocument, one message per
 * problem. CheckCatalogueAndTexts reads a program folder's /data/textopt.ini and checks each
 * section's keys and text file. CheckJuzFile checks the keys of /data/juz.ini. Each case looks for
 * its message somewhere in the list returned.
 */
#include "texts/verify_texts.h"

#include <gtest/gtest.h>

#include "quran/surah_table.h"
#include "support/temp_folder.h"
#include "texts/verse_file.h"

namespace qalamora::data {
namespace {

std::string CompleteTextFile() {
  // kVerseCount entries of "x" give a file with every section and verse, which must yield no
  // problems.
  return ComposeTextFile(std::vector<std::string>(kVerseCount, "x"));
}

std::string Problems(const std::string& bytes) {
  std::string all;
  for (const auto& p : CheckTextFile(IniDocument(bytes))) all += p + "\n";
  return all;
}

TEST(CheckTextFile, CompleteFileHasNoProblems) { EXPECT_EQ(Problems(CompleteTextFile()), ""); }

TEST(CheckTextFile, FindsMissingExtraAndEmptyVerses) {
  const std::string good = CompleteTextFile();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    // Only the first match of from is replaced, so each pattern must occur in the file.
    return bytes.replace(bytes.find(from), from.size(), to);
  };
  // 1_8 is refused because surah 1 has seven verses, and a repeated or unknown section is named.
  // Dropping all of [114] is reported through its last missing verse. A file holding only 1_1
  // lacks kVerseCount − 1 = 6235 verses, counted from the first one missing.
  const std::pair<std::string, const char*> cases[] = {
      {replaced("2_255=x\r\n", ""), "[2] 2_255 is missing"},
      {replaced("2_255=x\r\n", "2_255=\r\n"), "[2] 2_255 is empty"},
      {replaced("1_7=x\r\n", "1_7=x\r\n1_8=x\r\n"), "[1] key 1_8 is not a new verse of surah 1"},
      {replaced("1_7=x\r\n", "1_7=x\r\n2_1=x\r\n"), "[1] key 2_1 is not a new verse"},
      {good + "[115]\r\n115_1=x\r\n", "section [115] is not a new surah"},
      {good + "[1]\r\n1_1=x\r\n", "section [1] is not a new surah"},
      {replaced("[114]\r\n114_1=x\r\n114_2=x\r\n114_3=x\r\n114_4=x\r\n114_5=x\r\n114_6=x\r\n", ""),
       "[114] 114_6 is missing"},
      {"[1]\r\n1_1=x\r\n", "6235 verses are missing, from [1] 1_2"},
  };
  for (const auto& [bytes, expected] : cases) {
    const std::string problems = Problems(bytes);
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << " in:\n" << problems;
  }
}

TEST(CheckCatalogueAndTexts, EveryKeyOfEverySectionAndEveryTextFile) {
  test::TempFolder folder;
  const test::TempFolder::Keys keys = {{"avail", "1"}, {"listname", "A"},    {"regname", "A"},
                                       {"inuse", "1"}, {"fromcd", "0"},      {"lang", "ar"},
                                       {"multi", "1"}, {"charset", "utf-8"}, {"dir", "rtl"}};
  auto partial = keys;
  // The last key, dir, is dropped, so [wardan] must be reported without it.
  partial.pop_back();
  folder.writeIni("/data/textopt.ini", {{"qur_a", keys}, {"qur_real", keys}, {"wardan", partial}});
  folder.write("/data/translation/qur_a.ini", CompleteTextFile());
  std::string all;
  for (const auto& p : CheckCatalogueAndTexts(folder.root())) all += p + "\n";
  // qur_a comes first in the catalogue, wardan lacks both dir and a file, and qur_a has a complete
  // file, so it must raise nothing. qur_real must not be asked for a text file.
  EXPECT_NE(all.find("the first section is not qur_real"), std::string::npos) << all;
  EXPECT_NE(all.find("[wardan] has no key dir"), std::string::npos) << all;
  EXPECT_NE(all.find("/data/translation/wardan.ini is missing"), std::string::npos) << all;
  EXPECT_EQ(all.find("qur_a:"), std::string::npos) << all;
  EXPECT_EQ(all.find("qur_real.ini"), std::string::npos) << "the picture has no text file\n" << all;
}

TEST(CheckJuzFile, KeysMustRunFromOneInOrder) {
  test::TempFolder folder;
  // The keys go 1 then 3, so 3 is reported in the place of 2.
  folder.writeIni("/data/juz.ini", {{"juz", {{"1", "1-7:1@1"}, {"3", "1-286:2@1"}}}});
  const auto problems = CheckJuzFile(folder.root());
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems.front(), "key 3 stands where key 2 should");
  // A folder with no juz file reports it missing.
  EXPECT_EQ(CheckJuzFile(folder.root() + "/nowhere").front(), "/data/juz.ini is missing");
}

}  // namespace
}  // namespace qalamora::data
