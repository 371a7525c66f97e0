/*
 * Checks the lookup parser end to end. ExecuteLookup turns a query of ';'-separated references
 * into three outputs: a tree of root and child nodes, a message log and a report flag, and each is
 * compared with expected values. One table drives most queries through a single loop. Further
 * tests cover the verse-first offer, unique keys with parents first, the cap on log length, the
 * batch variant performLOOKUP, the surah-type lists and the number reader the others rely on.
 * Every test builds its own HadithFolder, so no state carries from one to the next.
 */
#include "lookup/lookup_run.h"

#include <gtest/gtest.h>

#include <set>

#include "lookup/lookup_parts.h"
#include "lookup/surah_type_filter.h"
#include "quran/surah_table.h"
#include "support/hadith_fixture.h"

namespace qalamora {
namespace {

using test::HadithFolder;
using Lines = std::vector<std::string>;

// "B " marks a bold node; a child names its parent after "<".
Lines Render(const std::vector<TreeNodeData>& nodes) {
  // Flattens nodes to one string each, keeping their order, so a comparison checks order too; a
  // verse node with key 36_34, parent root_36 and text Ayat 34 renders as "36_34 < root_36 = Ayat
  // 34", and a root has no " < " part.
  Lines lines;
  for (const TreeNodeData& n : nodes)
    lines.push_back((n.bold ? "B " : "") + n.key + (n.parent.empty() ? "" : " < " + n.parent) +
                    " = " + n.text);
  return lines;
}

// One table row: name labels failures through SCOPED_TRACE, tree and log hold the expected Render
// output and log lines, and report is the expected reportNeeded.
struct LookupCase {
  const char* name;
  std::string query;
  Lines tree, log;
  bool report;
};

const std::vector<LookupCase>& Cases() {
  // Built once, on the first call, and returned by reference. Each element is verses, a colon,
  // then a surah by number or name; verses may be a ',' list of numbers and '-' ranges, so
  // "1,4-6:2" gives surah 2's root and then verses 1, 4, 5 and 6. A leading '*' reads the numbers
  // as hadith in the book named after the colon. As the rows expect, a hadith range that yields
  // some hadith leaves the report off even when later numbers are logged as not found, while one
  // that yields none sets it.
  static const std::vector<LookupCase> cases = {
      {"name_then_range",
       "34:yaasin;1-3:1",
       {"B root_36 = 36 - Yaasin", "36_34 < root_36 = Ayat 34", "B root_1 = 1 - al-Fatihah",
        "1_1 < root_1 = Ayat 1", "1_2 < root_1 = Ayat 2", "1_3 < root_1 = Ayat 3"},
       {},
       false},
      {"name_with_removed_apostrophe",
       "1:nisa",
       {"B root_4 = 4 - al-Nisa\x92", "4_1 < root_4 = Ayat 1"},
       {},
       false},
      {"name_with_hyphen_is_one_verse",
       "255:al-baqarah",
       {"B root_2 = 2 - al-Baqarah", "2_255 < root_2 = Ayat 255"},
       {},
       false},
      {"range_of_a_name_with_hyphen",
       "1-3:al-fatihah",
       {"B root_1 = 1 - al-Fatihah", "1_1 < root_1 = Ayat 1", "1_2 < root_1 = Ayat 2",
        "1_3 < root_1 = Ayat 3"},
       {},
       false},
      {"list",
       "2,3:5",
       {"B root_5 = 5 - al-Maidah", "5_2 < root_5 = Ayat 2", "5_3 < root_5 = Ayat 3"},
       {},
       false},
      {"list_with_range",
       "1,4-6:2",
       {"B root_2 = 2 - al-Baqarah", "2_1 < root_2 = Ayat 1", "2_4 < root_2 = Ayat 4",
        "2_5 < root_2 = Ayat 5", "2_6 < root_2 = Ayat 6"},
       {},
       false},
      {"no_colon", "18", {}, {"ERROR: Invalid Verse No - 18"}, true},
      {"list_without_colon", "2,3", {}, {"ERROR: No Surah Given - 2,3"}, true},
      {"pasted_sentence",
       "In the name of God, the Merciful",
       {},
       {"ERROR: No Surah Given - In the name of God, the Merciful"},
       true},
      {"range_beyond_surah", "1-300:2", {}, {"ERROR: Larger than total verse. - 1-300:2"}, true},
      {"first_above_last", "7-3:1", {}, {"ERROR: Last is bigger than first, 7-3"}, true},
      {"single_no_surah", "5:115", {}, {"ERROR: Invalid Surah No - 5:115"}, true},
      {"range_no_surah", "1-5:115", {}, {"ERROR: Invalid Surah - 115"}, true},
      {"range_unknown_name", "1-2:xyz", {}, {"ERROR: Invalid Surah - 0"}, true},
      {"empty_elements", ";;", {}, {}, false},
      {"blank_element", "   ", {}, {}, false},
      {"reserved_at", "3@4", {}, {}, false},
      {"at_in_list_is_read",
       "1,3@:2",
       {"B root_2 = 2 - al-Baqarah", "2_1 < root_2 = Ayat 1"},
       {"ERROR: Not a Whole Number - 3@:2"},
       true},
      {"bad_then_good",
       "300:2;1:1",
       {"B root_1 = 1 - al-Fatihah", "1_1 < root_1 = Ayat 1"},
       {"ERROR: No Such Ayat - 300:2"},
       true},
      {"repeats_added_once",
       "5:2;1:2;5:2",
       {"B root_2 = 2 - al-Baqarah", "2_5 < root_2 = Ayat 5", "2_1 < root_2 = Ayat 1"},
       {},
       false},
      {"overlapping_ranges",
       "1-3:1;2-5:1",
       {"B root_1 = 1 - al-Fatihah", "1_1 < root_1 = Ayat 1", "1_2 < root_1 = Ayat 2",
        "1_3 < root_1 = Ayat 3", "1_4 < root_1 = Ayat 4", "1_5 < root_1 = Ayat 5"},
       {},
       false},
      {"children_appended_not_sorted",
       "1:2;1:1;2:2",
       {"B root_2 = 2 - al-Baqarah", "2_1 < root_2 = Ayat 1", "B root_1 = 1 - al-Fatihah",
        "1_1 < root_1 = Ayat 1", "2_2 < root_2 = Ayat 2"},
       {},
       false},
      {"hadith_list_mark_on_first_item",
       "*1,2:1",
       {"B *root_1 = E-Book One", "*1_1 < *root_1 = Hadith 1", "*1_2 < *root_1 = Hadith 2"},
       {"SUCCEED: Master node 1 created"},
       false},
      {"hadith_range_past_comul",
       "*14-16:1",
       {"B *root_1 = E-Book One", "*1_14 < *root_1 = Hadith 14", "*1_15 < *root_1 = Hadith 15"},
       {"SUCCEED: Master node 1 created", "ERROR: Reference no. 16 was not found"},
       false},
      {"hadith_range_stars_in_first",
       "**1-2:1",
       {"B *root_1 = E-Book One", "*1_1 < *root_1 = Hadith 1", "*1_2 < *root_1 = Hadith 2"},
       {"SUCCEED: Master node 1 created"},
       false},
      {"hadith_range_reversed", "*5-3:1", {}, {"ERROR: Last is bigger than first, *5-3"}, true},
      // An element that names nothing opens the report, hadith lines or not.
      {"hadith_book_without_title",
       "*3:9",
       {},
       {"ERROR: No such Sufran (9)", "ERROR: Reference no. 3 was not found"},
       true},
      {"hadith_beyond_comul_keeps_root",
       "*30000:1",
       {"B *root_1 = E-Book One"},
       {"SUCCEED: Master node 1 created", "ERROR: Reference no. 30000 was not found"},
       true},
      {"hadith_book_with_blanks",
       "*3: 01\f",
       {"B *root_1 = E-Book One", "*1_3 < *root_1 = Hadith 3"},
       {"SUCCEED: Master node 1 created"},
       false},
      {"hadith_book_not_a_number",
       "*3:1x",
       {},
       {"ERROR: No such Sufran (1x)", "ERROR: Reference no. 3 was not found"},
       true},
      {"hadith_without_colon", "*5", {}, {"ERROR: Not a Whole Number - *5"}, true},
      {"hadith_zero",
       "*0:1",
       {"B *root_1 = E-Book One"},
       {"SUCCEED: Master node 1 created", "ERROR: Reference no. 0 was not found"},
       true},
      {"repeat_names_what_is_there",
       "1:1;1:1",
       {"B root_1 = 1 - al-Fatihah", "1_1 < root_1 = Ayat 1"},
       {},
       false},
      // Numbers are 16-bit: larger ones are refused, never wrapped onto a verse.
      {"verse_above_16_bits", "65537:2", {}, {"ERROR: Number Above 32767 - 65537:2"}, true},
      {"verse_just_above", "32768:2", {}, {"ERROR: Number Above 32767 - 32768:2"}, true},
      {"verse_largest_number", "32767:2", {}, {"ERROR: No Such Ayat - 32767:2"}, true},
      {"range_bound_above", "1-99999:2", {}, {"ERROR: Number Above 32767 - 1-99999:2"}, true},
      {"hadith_above_16_bits", "*65537:1", {}, {"ERROR: Number Above 32767 - *65537:1"}, true},
      {"hadith_range_above", "*1-40000:1", {}, {"ERROR: Number Above 32767 - *1-40000:1"}, true},
      // Not whole: never rounded onto a neighbouring verse.
      {"verse_fraction", "2.5:2", {}, {"ERROR: Not a Whole Number - 2.5:2"}, true},
      {"verse_exponent", "1e1:2", {}, {"ERROR: Not a Whole Number - 1e1:2"}, true},
      {"range_fraction", "1.5-3:2", {}, {"ERROR: Not a Whole Number - 1.5-3:2"}, true},
      {"range_empty_last", "1-:2", {}, {"ERROR: Not a Whole Number - 1-:2"}, true},
      {"range_empty_first", "-3:2", {}, {"ERROR: Not a Whole Number - -3:2"}, true},
      {"range_negative_last", "1--3:2", {}, {"ERROR: Not a Whole Number - 1--3:2"}, true},
      {"verse_zero", "0:2", {}, {"ERROR: No Such Ayat - 0:2"}, true},
      {"range_from_zero", "0-2:1", {}, {"ERROR: No Such Ayat - 0-2:1"}, true},
      {"empty_surah_part", "5:", {}, {"ERROR: Invalid Surah No - 5:"}, true},
      {"spaces_and_zeros_read_as_numbers",
       " 5:02",
       {"B root_2 = 2 - al-Baqarah", "2_5 < root_2 = Ayat 5"},
       {},
       false},
  };
  return cases;
}

TEST(ExecuteLookup, TreeLogAndReport) {
  HadithFolder lib;
  // EXPECT rather than ASSERT, so all three checks run for every row even after a mismatch; the
  // trace names the failing row.
  for (const LookupCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const LookupResult result = ExecuteLookup(lib.folder, c.query);
    EXPECT_EQ(Render(result.nodes), c.tree);
    EXPECT_EQ(result.log, c.log);
    EXPECT_EQ(result.reportNeeded, c.report);
  }
}

// A refused surah-first reference such as 2:255 makes the result offer the whole query with the
// two numbers of each element swapped. Per the rows, no offer is made when nothing was refused,
// when the swap names no verse either, or when an element holds a name, a hadith mark or '@'; once
// an offer is made, an element that still fails, as 2:300, is swapped all the same.
TEST(ExecuteLookup, SurahFirstReferencesAreOfferedVerseFirst) {
  HadithFolder lib;
  const std::pair<const char*, const char*> cases[] = {
      {"2:255", "255:2"},
      {"2:255;1:1;7:200", "255:2;1:1;200:7"},
      {"2:255;300:2", "255:2;300:2"},  // 2:300 is no verse either
      {"1:1", ""},                     // nothing refused
      {"300:2", ""},                   // no verse either way
      {"2:al-baqarah", ""},            // not two numbers
      {"*2:255", ""},                  // hadith
      {"255:2;2:255@", ""},            // reserved
  };
  for (const auto& [query, offered] : cases)
    EXPECT_EQ(ExecuteLookup(lib.folder, query).verseFirstLookup, offered) << query;
}

// The query repeats and overlaps references on purpose, so that a second node with the same key,
// or a child placed before its parent, would show up here.
TEST(ExecuteLookup, KeysAreUniqueAndParentsComeFirst) {
  HadithFolder lib;
  const LookupResult result =
      ExecuteLookup(lib.folder, "1-7:1;3,1-7:1;*1-15:1;*2,3:1;1:fatihah;255:2;1-286:2");
  // Keys are collected in tree order, so a parent is found only if it came earlier.
  std::set<std::string> seen;
  for (const TreeNodeData& node : result.nodes) {
    EXPECT_TRUE(seen.insert(node.key).second) << node.key;
    if (!node.parent.empty()) {
      EXPECT_TRUE(seen.contains(node.parent)) << node.key;
    }
  }
  // Traced: surah 1 gives its root and 7 verses, since the second range and 1:fatihah only repeat
  // them; hadith book 1 gives its root and hadith 1 to 15, *2,3 repeating two of them; surah 2
  // gives its root and all 286 verses, 255:2 among them.
  EXPECT_EQ(result.nodes.size(), 1 + 7 + 1 + 15 + 1 + 286u);
}

TEST(ExecuteLookup, LogEndsWithOneLineForWhatIsLeftOut) {
  HadithFolder lib;
  // Two full ranges on book 1, one verse, then 2000 books numbered 100 to 2099 give far more
  // messages than the log may hold.
  std::string query = "*1-32767:1;*1-32767:1;5:1";
  for (int i = 0; i < 2000; ++i) query += ";*1-32767:" + std::to_string(100 + i);
  const LookupResult result = ExecuteLookup(lib.folder, query);
  // log[0] is book 1's success line and log[1] the first miss, hadith 16, so index i holds miss 15
  // + i and index 9998 holds 10013; the closing line comes last and is counted in
  // kLongestLookupLog.
  ASSERT_EQ(result.log.size(), kLongestLookupLog);
  EXPECT_EQ(result.log[1], "ERROR: Reference no. 16 was not found");
  EXPECT_EQ(result.log[9998], "ERROR: Reference no. 10013 was not found");
  EXPECT_EQ(result.log.back(), "ERROR: More than 9999 messages, the rest are not listed");
  // The tree and the flag do not depend on the log's room: the books without a
  // title named nothing, the first ones and the last.
  EXPECT_EQ(result.nodes.size(), 1 + 15 + 1 + 1u);
  EXPECT_TRUE(result.reportNeeded);
  // Without the untitled books the flag stays off, so above it comes from them and not from the
  // misses in book 1.
  EXPECT_FALSE(ExecuteLookup(lib.folder, "*1-32767:1;5:1").reportNeeded);
}

// The batch variant labels children Verse, not Ayat, drops the out-of-range 1-300:2 with no log
// line and no report, and stops at the empty element, so 1-3:2 never adds surah 2.
TEST(PerformLookup, BatchWordsVersesAndStopsAtEmptyElement) {
  HadithFolder lib;
  const LookupResult result = performLOOKUP(lib.folder, "  1-2:1;1-300:2;;1-3:2");
  EXPECT_FALSE(result.reportNeeded);
  EXPECT_EQ(Render(result.nodes), (Lines{"B root_1 = 1 - al-Fatihah", "1_1 < root_1 = Verse 1",
                                         "1_2 < root_1 = Verse 2"}));
  EXPECT_TRUE(result.log.empty());
}

// Type 1 gives the Makkiyah list and type 2 the Madaniyyah list; each query names every surah of
// its type as one whole range, as the prefixes 1-7:1 and 1-286:2 show.
TEST(CreateLookupMadMak, EachTypeListsItsSurahsWhole) {
  HadithFolder lib;
  const SurahTypeFilter makkiyah = CreateLookupMadMak(lib.folder, "1");
  const SurahTypeFilter madaniyyah = CreateLookupMadMak(lib.folder, "2");
  EXPECT_EQ(makkiyah.query.substr(0, 16), "1-7:1;1-165:6;1-");
  EXPECT_EQ(madaniyyah.query.substr(0, 16), "1-286:2;1-200:3;");
  EXPECT_EQ(makkiyah.notice, (Notice{"All Makiyyah Surahs has been loaded into your lookup result.",
                                     "Makiyyah", NoticeIcon::Information}));
  EXPECT_EQ(madaniyyah.notice.title, "Madaniyyah");
  // Counted over both results together, so the totals must match the whole text: 114 roots and
  // kVerseCount verses.
  size_t roots = 0, verses = 0;
  for (const SurahTypeFilter* f : {&makkiyah, &madaniyyah}) {
    EXPECT_FALSE(f->result.reportNeeded);
    EXPECT_TRUE(f->result.log.empty());
    for (const TreeNodeData& node : f->result.nodes) {
      if (node.parent.empty()) {
        ++roots;
        // substr(5) drops "root_", so root_36 gives 36, whose stored type must match the list it
        // came from.
        const std::string surah = node.key.substr(5);
        EXPECT_EQ(GetThisSurah(4, surah, false), f == &makkiyah ? "1" : "2") << node.key;
      } else {
        ++verses;
        EXPECT_EQ(node.text.substr(0, 6), "Verse ");
      }
    }
  }
  EXPECT_EQ(roots, 114u);
  EXPECT_EQ(verses, static_cast<size_t>(kVerseCount));
}

// A type with no surahs gives an empty query and tree, yet its notice is still titled Madaniyyah,
// as type 2's is.
TEST(CreateLookupMadMak, TypeWithoutSurahsGivesEmptyTree) {
  HadithFolder lib;
  const SurahTypeFilter none = CreateLookupMadMak(lib.folder, "3");
  EXPECT_EQ(none.query, "");
  EXPECT_TRUE(none.result.nodes.empty());
  EXPECT_EQ(none.notice.title, "Madaniyyah");
}

// Surrounding blanks and leading zeros are accepted; a sign, a point, an inner blank or any other
// character makes the text not whole. Digit strings above 32767 are too large however long they
// are, and value is 0 on any fault.
TEST(ReadLookupNumber, WholeNumbersUpTo32767) {
  struct Row {
    std::string text;
    int value;
    LookupNumberFault fault;
  };
  // The twelve digits ending in x give kNotWhole, not kTooLarge, so the whole-number check wins
  // over size.
  const std::vector<Row> rows = {
      {"7", 7, LookupNumberFault::kNone},
      {" 007 ", 7, LookupNumberFault::kNone},
      {"32767", 32767, LookupNumberFault::kNone},
      {"32768", 0, LookupNumberFault::kTooLarge},
      {"99999999999999999999", 0, LookupNumberFault::kTooLarge},
      {"99999999999x", 0, LookupNumberFault::kNotWhole},
      {"", 0, LookupNumberFault::kNotWhole},
      {"  ", 0, LookupNumberFault::kNotWhole},
      {"+5", 0, LookupNumberFault::kNotWhole},
      {"-5", 0, LookupNumberFault::kNotWhole},
      {"5.0", 0, LookupNumberFault::kNotWhole},
      {"5 5", 0, LookupNumberFault::kNotWhole},
  };
  for (const Row& row : rows) {
    const LookupNumber n = ReadLookupNumber(row.text);
    EXPECT_EQ(n.fault, row.fault) << row.text;
    EXPECT_EQ(n.value, row.value) << row.text;
  }
}

}  // namespace
}  // namespace qalamora
