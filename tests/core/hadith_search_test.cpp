/*
 * Checks hadith search. HadithSearchedText cuts a stored text down to the part a query is tested
 * against. SearchHadith walks the given chapters and hands each hit to a callback with a count. It
 * can report progress text for each hadith and sees the stop flag between babs. The yield hook
 * lets a test set that flag while a search is running.
 */
#include "search/hadith_search.h"

#include <gtest/gtest.h>

#include "support/hadith_fixture.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

using test::HadithFolder;

TEST(HadithSearch, SearchedTextOfEachPart) {
  struct Row {
    std::string text;
    HadithPart part;
    std::string searched;
  };
  // Entire replaces each marker with "###". Matan is the second marked part. Sanad joins the first
  // and third parts with a space, even when one is missing, which explains the trailing and lone
  // spaces. Blank text gives an empty result.
  const std::vector<Row> rows = {
      {"12 - #SANAD#chain#MATAN#body#NOTAS#note", HadithPart::Entire,
       "12 - ###chain###body###note"},
      {"12 - #SANAD#chain#MATAN#body#NOTAS#note", HadithPart::Matan, "body"},
      {"12 - #SANAD#chain#MATAN#body#NOTAS#note", HadithPart::Sanad, "chain note"},
      {"13 - #SANAD#chain#MATAN#body", HadithPart::Sanad, "chain "},
      {"13 - plain", HadithPart::Matan, ""},
      {"13 - plain", HadithPart::Sanad, " "},
      // Parts are counted, not named: a body without a chain is part 1.
      {"14 - #MATAN#body only", HadithPart::Matan, ""},
      {"14 - #MATAN#body only", HadithPart::Sanad, "body only "},
      {"   ", HadithPart::Sanad, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(HadithSearchedText(row.text, row.part), row.searched)
        << row.text << " part " << static_cast<int>(row.part);
}

// Runs a search that is never stopped and checks that the reported count equals the hits
// collected.
std::vector<HadithHit> Search(const HadithFolder& f, const std::string& query,
                              const HadithSearchScope& scope) {
  std::vector<HadithHit> hits;
  const bool stop = false;
  const SearchOutcome outcome = SearchHadith(
      f.folder, query, scope, stop, [&](const HadithHit& hit, int64_t) { hits.push_back(hit); });
  EXPECT_EQ(outcome.count, static_cast<int64_t>(hits.size()));
  return hits;
}

std::vector<std::string> KeysOf(const std::vector<HadithHit>& hits) {
  std::vector<std::string> keys;
  for (const HadithHit& hit : hits) keys.push_back(hit.key);
  return keys;
}

TEST(HadithSearch, QueryTableOverTheParts) {
  HadithFolder f;
  const std::vector<HadithChapter> chapters = BookChapters(f.folder, "1");
  ASSERT_EQ(chapters.size(), 1u);
  EXPECT_EQ(chapters[0].kitabEntry, "1");
  EXPECT_EQ(chapters[0].title, "Kitab of Tests");
  struct Row {
    std::string query;
    HadithPart part;
    std::vector<std::string> keys;
  };
  // With Entire every marker became "###", so "###" finds each hadith and "#SANAD#" finds none.
  // "chain note" finds 1_3 only because Sanad joins those parts with a space.
  const std::vector<Row> rows = {
      {"BODY", HadithPart::Entire, {"1_3", "1_5"}},
      {"body", HadithPart::Matan, {"1_3"}},
      {"body", HadithPart::Sanad, {"1_5"}},
      {"chain note", HadithPart::Sanad, {"1_3"}},
      {"chain", HadithPart::Matan, {}},
      {"###", HadithPart::Entire, {"1_3", "1_5", "1_7"}},
      {"#SANAD#", HadithPart::Entire, {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(KeysOf(Search(f, row.query, {chapters, row.part, false})), row.keys)
        << row.query << " part " << static_cast<int>(row.part);
}

TEST(HadithSearch, RowsAndProgressOfAMergedSearch) {
  HadithFolder f;
  // The merged chapter for key "1_1" is book 1, kitab entry 1, with its stored title.
  const HadithChapter chapter = MergedChapter(f.folder, "1_1");
  EXPECT_EQ(chapter.book, "1");
  EXPECT_EQ(chapter.kitabEntry, "1");
  EXPECT_EQ(chapter.title, "Kitab of Tests");
  std::vector<std::string> progress;
  std::vector<HadithHit> hits;
  const bool stop = false;
  SearchHadith(
      f.folder, "chain", {{chapter}, HadithPart::Sanad, true}, stop,
      [&](const HadithHit& hit, int64_t) { hits.push_back(hit); },
      [&](const std::string& text) { progress.push_back(text); });
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].key, "1_3");
  EXPECT_EQ(hits[0].hadno, "12");
  EXPECT_EQ(hits[0].kitab, "Book One");
  EXPECT_EQ(hits[0].chapter, "Kitab of Tests");
  EXPECT_EQ(hits[0].text, "chain note");
  EXPECT_EQ(HadithLookupElement(hits[0]), "*3:1;");
  // Progress gives one line per hadith read, in order of printed number 12 to 15.
  EXPECT_EQ(progress,
            (std::vector<std::string>{"Searching on page 12 of Kitab of Tests in Book One",
                                      "Searching on page 13 of Kitab of Tests in Book One",
                                      "Searching on page 14 of Kitab of Tests in Book One",
                                      "Searching on page 15 of Kitab of Tests in Book One"}));
}

TEST(HadithSearch, StopIsSeenBeforeTheNextBab) {
  HadithFolder f;
  bool stop = false;
  SetYieldHook([&] { stop = true; });  // the reader answers Yes during the first hadith
  std::vector<std::string> keys;
  const SearchOutcome outcome =
      SearchHadith(f.folder, "###", {BookChapters(f.folder, "1"), HadithPart::Entire, false}, stop,
                   [&](const HadithHit& hit, int64_t) { keys.push_back(hit.key); });
  // Clearing the hook keeps the stop from reaching later tests.
  SetYieldHook(nullptr);
  // The first bab runs to its end; the second is never read.
  EXPECT_EQ(keys, (std::vector<std::string>{"1_3", "1_5"}));
  EXPECT_TRUE(outcome.stopped);
  EXPECT_TRUE(outcome.endedByUser);
}

}  // namespace
}  // namespace qalamora
