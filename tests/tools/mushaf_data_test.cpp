// The Mushaf build step: its parser on small inputs, and the real page layout,
// text and font built from the installed data packages (skipped without them).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <filesystem>
#include <sstream>

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_input.h"
#include "mushaf/mushaf_layout.h"
#include "mushaf/mushaf_page.h"
#include "mushaf/mushaf_ready.h"
#include "mushaf/mushaf_step.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "storage/atomic_file.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "support/mushaf_fixture.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

// Writes a layout back out as parser input. Each start list becomes rows "kind, 1-based index,
// surah, verse", so pageStarts[0] = 0 becomes "page\t1\t1\t1". Every surah then gets a row with
// the name "name".
std::string SourceOf(const MushafLayout& layout) {
  std::string tsv;
  const auto rows = [&](const char* kind, const std::vector<int>& starts) {
    for (size_t i = 0; i < starts.size(); ++i) {
      const SurahVerse v = VerseAtOrdinal(starts[i]);
      tsv += std::string(kind) + "\t" + std::to_string(i + 1) + "\t" + std::to_string(v.surah) +
             "\t" + std::to_string(v.verse) + "\n";
    }
  };
  rows("page", layout.pageStarts);
  rows("juz", layout.juzStarts);
  rows("quarter", layout.quarterStarts);
  rows("sajdah", layout.sajdahVerses);
  for (int s = 1; s <= kSurahCount; ++s) tsv += "surah\t" + std::to_string(s) + "\tname\n";
  return tsv;
}

TEST(MushafSource, ParsesAndRefusesWithTheLine) {
  // Parsing what SourceOf wrote must give back the same page starts.
  const std::string good = SourceOf(test::EvenMushafLayout());
  MushafSource source;
  std::string error;
  ASSERT_TRUE(ParseMushafSource(good, source, error)) << error;
  EXPECT_EQ(source.layout.pageStarts, test::EvenMushafLayout().pageStarts);

  // Each row is a bad input and the exact message expected. Surah 1 has no verse 8, and page 3 may
  // not follow page 1. Cutting from "page\t604" to the first juz line leaves 603 page rows, and
  // cutting from the last surah row removes surah 114's name.
  const struct {
    const char* name;
    std::string tsv;
    std::string error;
  } rows[] = {
      {"unknown kind", "page\t1\t1\t1\nrukuu\t1\t1\t1\n",
       "line 2: not a numbered page, juz, quarter, sajdah or surah line: rukuu\t1\t1\t1"},
      {"no such verse", "page\t1\t1\t8\n",
       "line 1: not a numbered page, juz, quarter, sajdah or surah line: page\t1\t1\t8"},
      {"numbers skipped", "page\t1\t1\t1\npage\t3\t2\t1\n",
       "line 2: not a numbered page, juz, quarter, sajdah or surah line: page\t3\t2\t1"},
      {"pages missing", good.substr(0, good.find("page\t604")) + good.substr(good.find("juz\t1\t")),
       "page: 603 entries, not 604"},
      {"a surah without a name", good.substr(0, good.rfind("surah\t114")), "surah 114 has no name"},
  };
  for (const auto& row : rows) {
    MushafSource parsed;
    std::string message;
    // The message must match word for word, including the line number where one is given.
    EXPECT_FALSE(ParseMushafSource(row.tsv, parsed, message)) << row.name;
    EXPECT_EQ(message, row.error) << row.name;
  }
}

TEST(MushafSource, AlefWithMaddaIsWrittenAsTheTextWritesIt) {
  MushafSource source;
  source.layout = test::EvenMushafLayout();
  source.surahNames.assign(kSurahCount, "x");
  // Index 2 holds the name of surah 3, because the file's surah keys count from 1.
  source.surahNames[2] = "\xD8\xA2\xD9\x84";  // U+0622 U+0644
  const std::string file = ComposeMushafLayoutFile(source);
  // The name must come out under [surah] with CRLF line ends, as the byte sequence the test
  // expects rather than the two input characters.
  EXPECT_NE(file.find("[surah]\r\n1=x\r\n2=x\r\n3=\xD8\xA7\xD9\x93\xD9\x84\r\n"),
            std::string::npos);
}

// The real layout, text and font, as the build writes them.
class MushafFromPackages : public ::testing::Test {
 protected:
  void SetUp() override {
    // QALAMORA_SOURCE_DIR points at the source tree, whose node_modules holds the data packages.
    const std::string packages = std::string(QALAMORA_SOURCE_DIR) + "/node_modules";
    if (!std::filesystem::exists(packages + "/quran-meta") ||
        std::system("node --version > /dev/null 2>&1") != 0)
      GTEST_SKIP() << "the data packages or node are not installed";
    std::ostringstream log, err;
    const DataContext ctx{dir_.root(), packages, std::string(QALAMORA_SOURCE_DIR) + "/tools", log,
                          err};
    // BuildMushaf writes into the temporary folder and VerifyMushaf must accept what it wrote
    // before the layout is loaded for the tests.
    ASSERT_TRUE(BuildMushaf(ctx)) << err.str();
    ASSERT_TRUE(VerifyMushaf(ctx)) << err.str();
    layout_ = *LoadReadyMushaf(folder_);
  }

  std::vector<std::string> Keys(int page) const {
    std::vector<std::string> keys;
    // The verses of a page are the ordinals from FirstOf(page) up to but not including
    // EndOf(page), written as "surah_verse".
    for (int o = layout_.FirstOf(page); o < layout_.EndOf(page); ++o)
      keys.push_back(std::to_string(VerseAtOrdinal(o).surah) + "_" +
                     std::to_string(VerseAtOrdinal(o).verse));
    return keys;
  }

  test::TempFolder dir_;
  ProgramFolder folder_{dir_.root()};
  MushafLayout layout_;
};

// The pages must be half-open ranges laid end to end. Page 1 starts at ordinal 0, each page starts
// where the last one ended and is not empty, PageOf maps each of its verses back to it, and the
// last page ends at kVerseCount.
TEST_F(MushafFromPackages, EveryVerseOnExactlyOnePageInOrder) {
  int next = 0;
  for (int page = 1; page <= kMushafPageCount; ++page) {
    ASSERT_EQ(layout_.FirstOf(page), next) << "page " << page;
    ASSERT_GT(layout_.EndOf(page), next) << "page " << page << " is empty";
    for (int o = layout_.FirstOf(page); o < layout_.EndOf(page); ++o)
      ASSERT_EQ(layout_.PageOf(o), page);
    next = layout_.EndOf(page);
  }
  EXPECT_EQ(next, kVerseCount);
}

TEST_F(MushafFromPackages, PagesOfAPrintedMadaniCopy) {
  EXPECT_EQ(Keys(1), (std::vector<std::string>{"1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7"}));
  EXPECT_EQ(Keys(2), (std::vector<std::string>{"2_1", "2_2", "2_3", "2_4", "2_5"}));
  EXPECT_EQ(Keys(42), (std::vector<std::string>{"2_253", "2_254", "2_255", "2_256"}));
  EXPECT_EQ(Keys(604).front(), "112_1");
  EXPECT_EQ(Keys(604).back(), "114_6");
  // 112:1 to 114:6 is the 4 + 5 + 6 = 15 verses of the last three surahs.
  EXPECT_EQ(Keys(604).size(), 15u);
  // Page 502: al-Jathiya ends, and al-Ahqaf and juz 26 begin half-way down.
  EXPECT_EQ(Keys(502).front(), "45_33");
  EXPECT_EQ(layout_.JuzOf(VerseOrdinal(46, 1)), 26);
  EXPECT_EQ(layout_.JuzOf(VerseOrdinal(45, 37)), 25);
  EXPECT_EQ(layout_.PageOf(VerseOrdinal(46, 1)), 502);
  const std::string html = BuildMushafPage(folder_, layout_, {.pages = {502}});
  // In the built HTML of page 502, the header div of the new surah must sit after 45:37 and before
  // 46:1.
  EXPECT_LT(html.find("data-k=45_37"), html.find("<div class=sh>"));
  EXPECT_LT(html.find("<div class=sh>"), html.find("data-k=46_1"));
  EXPECT_EQ(layout_.sajdahVerses.front(), VerseOrdinal(7, 206));
}

TEST_F(MushafFromPackages, LocateAtBothEndsOfAPage) {
  // References are written verse:surah, so "6:114" is 114:6. Page 42 holds 2:253 to 2:256, so the
  // rows test the verse on each side of both of its edges.
  const struct {
    const char* reference;
    int page;
  } rows[] = {{"252:2", 41}, {"253:2", 42},  {"256:2", 42}, {"257:2", 43},
              {"1:1", 1},    {"6:114", 604}, {"1:2", 2}};
  for (const auto& row : rows)
    EXPECT_EQ(MushafVerseInput(layout_, row.reference).page, row.page) << row.reference;
}

TEST_F(MushafFromPackages, TheShippedFontHasEveryCharacterOfThePages) {
  std::string font;
  ASSERT_TRUE(
      ReadWholeFile(ToFsPath(folder_.Path(kFontFolder) + std::string(kMushafFontName)), font));
  // The font bytes are loaded at pixel size 20 only to ask which characters it covers.
  const QRawFont raw(QByteArray(font.data(), static_cast<qsizetype>(font.size())), 20);
  ASSERT_TRUE(raw.isValid());
  QString text;
  for (int o = 0; o < kVerseCount; ++o) {
    const SurahVerse v = VerseAtOrdinal(o);
    text += QString::fromStdString(
        ReadIniValue(folder_, kMushafTextFile, std::to_string(v.surah),
                     std::to_string(v.surah) + "_" + std::to_string(v.verse)));
  }
  for (int s = 1; s <= kSurahCount; ++s)
    text += QString::fromStdString(
        ReadIniValue(folder_, kMushafLayoutFile, "surah", std::to_string(s)));
  // The verse numbers, the word "surah" of the headers and the space before a number.
  text += QString::fromStdString(ArabicIndicNumber(1234567890)) +
          QStringLiteral("\u0633\u0648\u0631\u0629\u00A0");
  QString missing;
  for (const char32_t c : text.toUcs4())
    if (!raw.supportsCharacter(c) && !missing.contains(QString::number(c, 16)))
      missing += QString::number(c, 16) + QLatin1Char(' ');
  EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
}

}  // namespace
}  // namespace qalamora::data
