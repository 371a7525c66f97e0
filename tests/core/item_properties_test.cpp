/*
 * Checks the facts and labelled rows shown for a verse or a hadith. GetVerseFacts draws on
 * data/juz.ini, the text in qur_a.ini and an optional MushafLayout to give juz, page, quarter,
 * prostration and word and letter counts. GetItemRecords gathers the reader's records for one item
 * key from the data folder's INI files. VersePropertyRows joins facts and records into rows.
 * HadithProperties builds the caption and rows for a hadith key, including a text correction saved
 * by SaveCorrection.
 */
#include "records/item_properties.h"

#include <gtest/gtest.h>

#include "hadith/hadith_corrections.h"
#include "mushaf/mushaf_layout.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "support/hadith_fixture.h"
#include "support/mushaf_fixture.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::QuranFolder;

// "sayaqulu" with a fatha, then "as-sufaha'u" with a tatweel, then a verse
// number: two words of five and seven letters.
const std::string kVerse142 = "\xD3\xF3\xED\xDE\xE6\xE1 \xC7\xE1\xD3\xDD\xDC\xE5\xC7\xC1 (142)";

// Juz 1 ends at 2:141 as in the Mushaf; page 3 starts at 2:6, which this
// fixture also makes a verse of prostration; the even fixture puts 2:141 and
// 2:142 on page 15.
struct PropertiesFolder : QuranFolder {
  // The layout is the even fixture with two entries moved to 2:6. The EXPECT_TRUE reports a
  // failure if those edits make the layout fail CheckMushafLayout.
  PropertiesFolder() {
    dir.writeIni("/data/juz.ini",
                 {{"juz", {{"1", "1-7:1@1"}, {"2", "1-141:2@1"}, {"3", "142-252:2@2"}}}});
    dir.writeIni(
        "/data/translation/qur_a.ini",
        {{"2", {{"2_5", "a"}, {"2_6", "\xC7\xE1\xE1\xE5"}, {"2_141", "b"}, {"2_142", kVerse142}}}});
    layout = test::EvenMushafLayout();
    layout.pageStarts[2] = VerseOrdinal(2, 6);
    layout.sajdahVerses[0] = VerseOrdinal(2, 6);
    EXPECT_TRUE(CheckMushafLayout(layout).empty());
  }
  // Uses the fixture's layout; GetVerseFacts also accepts nullptr, and then the facts that depend
  // on the layout are not known.
  VerseFacts facts(const char* key) const { return GetVerseFacts(folder, key, &layout); }
  MushafLayout layout;
};

// 2_141 and 2_142 fall in different juz but share page 15 and quarter 6. The counts come from the
// verse text alone: "a" has no Arabic letter, and kVerse142 gives two words of twelve letters,
// with the spaces, parentheses and digits not counted.
TEST(ItemProperties, VersesAtAJuzAndAPageBoundary) {
  PropertiesFolder data;
  struct Case {
    const char* key;
    int juz, page, quarter;
    bool sajdah;
    WordsAndLetters counts;
  };
  // Quarter 6 of the even fixture runs from 2:123 to 2:148.
  const Case cases[] = {
      {"2_5", 1, 2, 1, false, {0, 0}},  // "a" holds no Arabic letter, so no word
      {"2_6", 1, 3, 1, true, {1, 4}},
      {"2_141", 1, 15, 6, false, {0, 0}},
      {"2_142", 2, 15, 6, false, {2, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const VerseFacts facts = data.facts(c.key);
    EXPECT_EQ(facts.surah, 2);
    EXPECT_EQ(facts.surahName, SurahName(2));
    EXPECT_TRUE(facts.madani);
    EXPECT_EQ(facts.juz, c.juz);
    EXPECT_EQ(facts.page, c.page);
    EXPECT_EQ(facts.quarter, c.quarter);
    EXPECT_EQ(facts.sajdah, c.sajdah);
    EXPECT_EQ(facts.counts, c.counts);
  }
}

// With no layout, juz still comes from juz.ini, but madani is false and page is 0. Counts convert
// to false when qur_a has no text for the verse. The rows then say the Mushaf facts and the word
// count are not known, instead of showing zeros.
TEST(ItemProperties, WithoutMushafDataOrTextTheyAreNotKnown) {
  PropertiesFolder data;
  const VerseFacts facts = GetVerseFacts(data.folder, "1_1", nullptr);
  EXPECT_EQ(facts.juz, 1);
  EXPECT_FALSE(facts.madani);
  EXPECT_EQ(facts.page, 0);
  EXPECT_FALSE(facts.counts);  // qur_a has no 1:1 here
  const std::vector<PropertyRow> rows = VersePropertyRows(facts, {});
  EXPECT_EQ(rows[2], (PropertyRow{"Surah type", "Makiyyah", {}}));
  EXPECT_EQ(rows[4], (PropertyRow{"Hizb quarter", "not known (no Mushaf data)", {}}));
  EXPECT_EQ(rows[5], (PropertyRow{"Page of the Madani Mushaf", "not known (no Mushaf data)", {}}));
  EXPECT_EQ(rows[6], (PropertyRow{"Words", "not known", {}}));
}

// group2's "2_1421" must not match 2_142, so group verse lists are compared by whole key, not by
// prefix. The escaped line break in the note is shown as a space. A bookmark's part after '@' is
// shown in parentheses. tracked.ini lists 2_142, which makes it read, while 2_141 is not. Quarter
// 6 is shown as hizb 2, quarter 2, at four quarters to a hizb.
TEST(ItemProperties, TheReadersRecordsOnAVerse) {
  PropertiesFolder data;
  data.dir.writeIni("/data/bookmark.ini", {{"2_142", {{"1", "qiblah@1/1/2027"}}}});
  data.dir.writeIni("/data/notes.ini", {{"2_142", {{"1", "line one\\nline two"}}}});
  data.dir.writeIni("/data/group.ini", {{"group1", {{"name", "Qiblah"}, {"verse", "2_144,2_142"}}},
                                        {"group2", {{"name", "Other"}, {"verse", "2_1421"}}}});
  data.dir.writeIni("/data/float.ini",
                    {{"1", {{"topic", "change"}, {"verse", "2_142"}, {"date", "d"}}}});
  data.dir.writeIni("/data/links.ini",
                    {{"1", {{"from", "2_144"}, {"to", "2_142"}, {"caption", "the turn"}}}});
  data.dir.writeIni("/data/tracked.ini", {{"2", {{"1", "2_142"}}}});
  const ItemRecords records = GetItemRecords(data.folder, "2_142");
  EXPECT_EQ(records.tags, std::vector<std::string>{"qiblah (1/1/2027)"});
  EXPECT_EQ(records.notes, std::vector<std::string>{"line one line two"});
  EXPECT_EQ(records.groups, std::vector<std::string>{"Qiblah"});
  EXPECT_EQ(records.floats, std::vector<std::string>{"change (d)"});
  EXPECT_EQ(records.links.size(), 1u);
  EXPECT_NE(records.links[0].find("144:2 - the turn"), std::string::npos);
  EXPECT_TRUE(records.read);
  EXPECT_FALSE(GetItemRecords(data.folder, "2_141").read);

  const std::vector<PropertyRow> rows = VersePropertyRows(data.facts("2_142"), records);
  std::vector<std::string> shown;
  for (const PropertyRow& row : rows)
    shown.push_back(row.label + ": " + row.value +
                    (row.items.empty() ? "" : " [" + row.items.front() + "]"));
  EXPECT_EQ(
      shown,
      (std::vector<std::string>{
          "Surah: 2 - " + SurahName(2), "Verse: 142", "Surah type: Madaniyyah", "Juz: 2",
          "Hizb quarter: hizb 2, quarter 2 (6 of 240)", "Page of the Madani Mushaf: 15 of 604",
          "Words: 2", "Letters: 12", "Tags: 1 [qiblah (1/1/2027)]", "Notes: 1 [line one line two]",
          "Groups: 1 [Qiblah]", "Floats: 1 [change (d)]", "Links: 1 [" + records.links[0] + "]",
          "Reading statistics: read (the statistics count each verse once)"}));
}

// The hadith bookmark is filed under the key with a leading '*'. The "12" in trackedh.ini, the
// same as the printed number, is what makes the hadith read. The saved correction puts its date in
// the last row, while 1_4, which has no correction, reports the book's own text.
TEST(ItemProperties, AHadith) {
  test::HadithFolder data;
  data.dir.writeIni("/data/bookmark.ini", {{"*1_3", {{"1", "chain@d"}}}});
  data.dir.writeIni("/data/trackedh.ini", {{"1", {{"1", "12"}}}});
  ASSERT_TRUE(SaveCorrection(data.folder, "1_3", {"", "<i>fixed</i>", ""}, "2/2/2027").saved);
  const ItemProperties properties = HadithProperties(data.folder, "1_3");
  EXPECT_EQ(properties.caption, "Book One Title, Hadith No. 12");
  std::vector<std::string> shown;
  for (const PropertyRow& row : properties.rows) shown.push_back(row.label + ": " + row.value);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Book: Book One (book 1)", "Kitab: Kitab of Tests", "Bab: First Bab",
                       "Printed number: 12", "Hadith key: 1_3", "Tags: 1", "Notes: none",
                       "Reading statistics: read", "Text: corrected by the reader on 2/2/2027"}));
  EXPECT_EQ(HadithProperties(data.folder, "1_4").rows.back().value, "the book's own");
}

}  // namespace
}  // namespace qalamora
