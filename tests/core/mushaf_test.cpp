/*
 * Tests the Mushaf view. It covers zero-based verse ordinals over the whole text and the page,
 * juz, quarter and sajdah layout with its checks and file round trip. It also covers parsing of
 * typed page, surah and verse targets, the HTML for one page or a spread, and the notice given
 * when the Mushaf cannot load. Most tests use EvenMushafLayout; those that read files first write
 * the fixture into a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "mushaf/mushaf_input.h"
#include "mushaf/mushaf_layout.h"
#include "mushaf/mushaf_page.h"
#include "mushaf/mushaf_ready.h"
#include "quran/verse_ordinal.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "support/mushaf_fixture.h"
#include "support/settings_file.h"

namespace qalamora {
namespace {

using test::EvenMushafLayout;

TEST(VerseOrdinal, BothWaysAndOutside) {
  const struct {
    int surah, verse, ordinal;
  } rows[] = {{1, 1, 0}, {1, 7, 6}, {2, 1, 7}, {2, 255, 261}, {114, 6, 6235}};
  for (const auto& row : rows) {
    EXPECT_EQ(VerseOrdinal(row.surah, row.verse), row.ordinal) << row.surah << ":" << row.verse;
    const SurahVerse back = VerseAtOrdinal(row.ordinal);
    EXPECT_EQ(back.surah, row.surah);
    EXPECT_EQ(back.verse, row.verse);
  }
  // Out-of-range input gives -1, and 1:8 and 114:7 are each one past a surah's end; ordinals
  // outside 0 to kVerseCount - 1 map back to surah 0.
  for (auto [surah, verse] : {std::pair{0, 1}, {1, 0}, {1, 8}, {115, 1}, {114, 7}})
    EXPECT_EQ(VerseOrdinal(surah, verse), -1) << surah << ":" << verse;
  EXPECT_EQ(VerseAtOrdinal(-1).surah, 0);
  EXPECT_EQ(VerseAtOrdinal(kVerseCount).surah, 0);
}

// Each row damages one part of a valid layout; the first problem listed names the page, juz or
// sajdah by its 1-based place, so index 10 is page 11.
TEST(MushafLayout, FaultsAreNamed) {
  const struct {
    const char* name;
    void (*spoil)(MushafLayout&);
    const char* problem;
  } rows[] = {
      {"a page missing", [](MushafLayout& l) { l.pageStarts.pop_back(); },
       "page: 603 entries, not 604"},
      {"pages out of order", [](MushafLayout& l) { std::swap(l.pageStarts[9], l.pageStarts[10]); },
       "page 11: out of reading order"},
      {"first page after 1:1", [](MushafLayout& l) { l.pageStarts[0] = 1; },
       "page 1: does not start at 1:1"},
      {"no such verse", [](MushafLayout& l) { l.sajdahVerses.back() = kVerseCount; },
       "sajdah 15: no such verse"},
      {"juz repeated", [](MushafLayout& l) { l.juzStarts[5] = l.juzStarts[4]; },
       "juz 6: out of reading order"},
  };
  EXPECT_TRUE(CheckMushafLayout(EvenMushafLayout()).empty());
  for (const auto& row : rows) {
    MushafLayout layout = EvenMushafLayout();
    row.spoil(layout);
    const auto problems = CheckMushafLayout(layout);
    ASSERT_FALSE(problems.empty()) << row.name;
    EXPECT_EQ(problems.front(), row.problem) << row.name;
  }
}

TEST(MushafLayout, PagesJuzAndQuartersOfVerses) {
  const MushafLayout layout = EvenMushafLayout();
  for (int page : {1, 2, 300, 604}) {
    // FirstOf and EndOf bound a page half-open, so first and end - 1 must both map back to that
    // page.
    const int first = layout.FirstOf(page), end = layout.EndOf(page);
    ASSERT_LT(first, end);
    EXPECT_EQ(layout.PageOf(first), page);
    EXPECT_EQ(layout.PageOf(end - 1), page);
  }
  EXPECT_EQ(layout.EndOf(604), kVerseCount);
  // Out-of-range values give 0: an ordinal outside the text has no page, page 0 has no first verse
  // and page 605 has no end.
  EXPECT_EQ(layout.PageOf(-1), 0);
  EXPECT_EQ(layout.PageOf(kVerseCount), 0);
  EXPECT_EQ(layout.FirstOf(0), 0);
  EXPECT_EQ(layout.EndOf(605), 0);
  EXPECT_EQ(layout.JuzOf(0), 1);
  EXPECT_EQ(layout.JuzOf(kVerseCount - 1), 30);
  // A page is headed with the juz it ends in, also when that juz begins mid-page.
  MushafLayout midPage = layout;
  // Juz 2 now starts one verse into page 20, so page 19 stays juz 1 while page 20 is headed 2.
  midPage.juzStarts[1] = midPage.FirstOf(20) + 1;
  EXPECT_EQ(midPage.JuzOfPage(19), 1);
  EXPECT_EQ(midPage.JuzOfPage(20), 2);
  EXPECT_EQ(midPage.JuzOfPage(604), 30);
  // quarterStarts is zero-based but the returned number is 1-based; only a quarter's exact first
  // verse matches, and any other verse gives 0.
  EXPECT_EQ(layout.QuarterStartingAt(layout.quarterStarts[7]), 8);
  EXPECT_EQ(layout.QuarterStartingAt(layout.quarterStarts[7] + 1), 0);
  EXPECT_TRUE(layout.IsSajdah(100));
  EXPECT_FALSE(layout.IsSajdah(101));
}

TEST(MushafLayout, WrittenAndReadBack) {
  test::TempFolder dir;
  test::WriteMushafFixture(dir);
  const ProgramFolder folder(dir.root());
  const auto layout = LoadMushafLayout(folder);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->pageStarts, EvenMushafLayout().pageStarts);
  EXPECT_EQ(layout->sajdahVerses, EvenMushafLayout().sajdahVerses);
  EXPECT_TRUE(LoadReadyMushaf(folder));

  // A damaged layout, or a missing font, is no Mushaf at all.
  WriteIniValue(folder, kMushafLayoutFile, "page", "300", "9_999");
  EXPECT_FALSE(LoadMushafLayout(folder));
  test::TempFolder noFont;
  test::WriteMushafFixture(noFont);
  // With the font gone, the layout alone does not make a ready Mushaf.
  std::filesystem::remove(noFont.fs("/fonts/uthmanic-hafs-v22.ttf"));
  EXPECT_FALSE(LoadReadyMushaf(ProgramFolder(noFont.root())));
}

TEST(MushafInput, PageNumbers) {
  // Page input is trimmed and must be a whole number from 1 to 604; every refusal carries the same
  // notice.
  for (auto [typed, page] : {std::pair{"1", 1}, {"604", 604}, {" 42 ", 42}}) {
    const MushafTarget target = MushafPageInput(typed);
    EXPECT_TRUE(target.accepted()) << typed;
    EXPECT_EQ(target.page, page) << typed;
  }
  for (const char* typed : {"0", "605", "-3", "abc", "", "4.2", "99999999999"}) {
    const MushafTarget target = MushafPageInput(typed);
    ASSERT_FALSE(target.accepted()) << typed;
    EXPECT_EQ(*target.notice, kMushafPageRefused) << typed;
  }
}

TEST(MushafInput, SurahsAndVerses) {
  const MushafLayout layout = EvenMushafLayout();
  // A surah, given by number or by name, leads to the page of its first verse.
  EXPECT_EQ(MushafSurahInput(layout, "2").page, layout.PageOf(VerseOrdinal(2, 1)));
  EXPECT_EQ(MushafSurahInput(layout, "yaasin").page, layout.PageOf(VerseOrdinal(36, 1)));
  for (const char* typed : {"0", "115", "zzz", ""})
    EXPECT_EQ(MushafSurahInput(layout, typed).notice, kMushafSurahRefused) << typed;

  // Verse input is verse:surah; that verse picks the page and is also the marked ordinal.
  const MushafTarget verse = MushafVerseInput(layout, "255:2");
  EXPECT_EQ(verse.page, layout.PageOf(VerseOrdinal(2, 255)));
  EXPECT_EQ(verse.marked, VerseOrdinal(2, 255));
  for (const char* typed : {"287:2", "1:115", "255", "abc"})
    EXPECT_FALSE(MushafVerseInput(layout, typed).accepted()) << typed;
}

TEST(MushafPage, SpreadsOpenWithTheOddPageOnTheRight) {
  const struct {
    int page;
    bool facing;
    std::vector<int> shown;
  } rows[] = {{1, false, {1}},      {1, true, {1, 2}},       {2, true, {1, 2}},
              {42, true, {41, 42}}, {603, true, {603, 604}}, {604, true, {603, 604}}};
  // With facing pages an odd page pairs with the next even one, so 42 opens 41 and 42; without
  // facing, only the page itself is shown.
  for (const auto& row : rows) EXPECT_EQ(MushafSpread(row.page, row.facing), row.shown) << row.page;
  EXPECT_EQ(ArabicIndicNumber(255), "\xD9\xA2\xD9\xA5\xD9\xA5");
}

TEST(MushafPage, SurahHeaderBasmalaAndMarkedVerse) {
  test::TempFolder dir;
  test::WriteMushafFixture(dir);
  const ProgramFolder folder(dir.root());
  const MushafLayout layout = EvenMushafLayout();
  // Surah 3 starts mid-page in the fixture, so its header and basmala must also appear within a
  // page and not only at the top.
  const int page = layout.PageOf(VerseOrdinal(3, 1));
  ASSERT_NE(layout.FirstOf(page), VerseOrdinal(3, 1)) << "the fixture starts surah 3 mid-page";
  const std::string html =
      BuildMushafPage(folder, layout, {.pages = {page}, .marked = VerseOrdinal(3, 1), .zoom = 150});
  EXPECT_NE(html.find("<meta charset='utf-8'>"), std::string::npos);
  // A zoom of 150 appears in the style as a factor of 1.50.
  EXPECT_NE(html.find("*1.50)"), std::string::npos);
  EXPECT_NE(html.find("url('" + dir.root() + "/fonts/uthmanic-hafs-v22.ttf')"), std::string::npos);
  // Al-Baqarah's last verse ends its paragraph; al-Imran's header, the basmala and its first verse,
  // marked and named by its surah's name (U+2018 in UTF-8), follow.
  const std::string expected =
      "TEXT2_286&nbsp;<span class=e>\xD9\xA2\xD9\xA8\xD9\xA6</span></a> </p>"
      "<div class=sh>\xD8\xB3\xD9\x88\xD8\xB1\xD8\xA9 name3</div><div class=b>TEXT1_1</div>"
      "<p class=t><a class='v m' data-k=3_1 title='Surah Ali \xE2\x80\x98Imran 1:3' "
      "href='?mark=3_1'>TEXT3_1&nbsp;<span class=e>\xD9\xA1</span></a> ";
  EXPECT_NE(html.find(expected), std::string::npos) << html;
  EXPECT_NE(html.find("id=p" + std::to_string(page) + ">"), std::string::npos);
}

TEST(MushafPage, NoBasmalaBeforeAlFatihahAndAlTaubah) {
  test::TempFolder dir;
  test::WriteMushafFixture(dir);
  const ProgramFolder folder(dir.root());
  const MushafLayout layout = EvenMushafLayout();
  // For surahs 1 and 9 the header is followed at once by the verse paragraph, with no basmala
  // block.
  for (int surah : {1, 9}) {
    const std::string html =
        BuildMushafPage(folder, layout, {.pages = {layout.PageOf(VerseOrdinal(surah, 1))}});
    EXPECT_NE(html.find("name" + std::to_string(surah) + "</div><p class=t>"), std::string::npos)
        << surah;
  }
  const std::string pair = BuildMushafPage(folder, layout, {.pages = {41, 42}});
  // Two pages are written in the order given, each with its own id.
  EXPECT_LT(pair.find("id=p41>"), pair.find("id=p42>"));
}

TEST(MushafReady, TheMessageNamesTheCdPath) {
  test::TempFolder dir;
  // Only a settings file naming the CD path exists, so the notice quotes that path and no Mushaf
  // loads.
  test::WriteSettingsFile(dir, {{Setting::kCdPath, "E:"}});
  const Notice notice = MushafNotReady(ProgramFolder(dir.root()));
  EXPECT_EQ(
      notice.text,
      "Input from CD is not available. Please insert the installation cd into your E: drive.");
  EXPECT_EQ(notice.title, "Mushaf Not Ready");
  EXPECT_EQ(notice.icon, NoticeIcon::Exclamation);
  EXPECT_FALSE(LoadReadyMushaf(ProgramFolder(dir.root())));
}

}  // namespace
}  // namespace qalamora
