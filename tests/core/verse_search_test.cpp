#include "search/verse_search.h"

#include <gtest/gtest.h>

#include <random>

#include "core/search_fixture.h"
#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "search/letter_variants.h"
#include "search/search_matcher.h"
#include "search/text_match.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

using test::SearchFolder;

std::vector<std::string> Keys(const ProgramFolder& folder, const std::string& query,
                              const VerseSearchScope& scope) {
  std::vector<std::string> keys;
  const bool stop = false;
  const SearchOutcome outcome =
      SearchVerses(folder, query, scope, stop, [&](const VerseHit& hit, int64_t count) {
        keys.push_back(hit.Key());
        EXPECT_EQ(count, static_cast<int64_t>(keys.size()));
      });
  EXPECT_EQ(outcome.count, static_cast<int64_t>(keys.size()));
  EXPECT_FALSE(outcome.stopped);
  return keys;
}

TEST(VerseSearch, TextsOfTheTwoWindows) {
  SearchFolder f;
  const std::vector<SearchText> arabic = ArabicSearchTexts(f.folder);
  ASSERT_EQ(arabic.size(), 2u);
  EXPECT_EQ(arabic[0].id, "qur_a");
  EXPECT_EQ(arabic[0].name, "Arabic");
  EXPECT_EQ(arabic[1].id, "tafsir");
  const std::vector<SearchText> all = TranslationSearchTexts(f.folder);
  std::vector<std::string> names;
  for (const SearchText& t : all) names.push_back(t.id + "=" + t.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"qur_real=Verse picture (Arabic)", "qur_a=Arabic (Arabic)",
                                      "wardan=English", "tafsir=Tafsir (Arabic)"}));
}

TEST(VerseSearch, QueryTable) {
  SearchFolder f;
  const SearchText arabic{"qur_a", "Arabic"}, english{"wardan", "English"},
      tafsir{"tafsir", "Tafsir"};
  using test::kAllah;
  struct Row {
    const char* name;
    std::string query;
    std::vector<SearchText> texts;
    bool variants;
    std::vector<std::string> keys;
  };
  const std::vector<Row> rows = {
      {"bare query finds vowelled and bare verses",
       kAllah,
       {arabic},
       false,
       {"qur_a#1_1", "qur_a#1_112"}},
      {"a vowel mark in the query finds nothing", "\xC7\xE1\xE1\xF8\xE5", {arabic}, false, {}},
      {"ha does not find ta marbuta", "\xD1\xCD\xE3\xE5", {arabic}, false, {}},
      {"letter variants: ha finds ta marbuta", "\xD1\xCD\xE3\xE5", {arabic}, true, {"qur_a#7_1"}},
      {"plain alif does not find hamza below", "\xC7\xED\xC7\xDF", {arabic}, false, {}},
      {"letter variants: plain alif finds hamza below",
       "\xC7\xED\xC7\xDF",
       {arabic},
       true,
       {"qur_a#5_1"}},
      {"a hamza seat in the query misses plain alif", "\xC5\xE1\xCD\xE3\xCF", {arabic}, false, {}},
      {"letter variants fold the query too", "\xC5\xE1\xCD\xE3\xCF", {arabic}, true, {"qur_a#2_1"}},
      {"translation: small letters find capitals", "praise", {english}, false, {"wardan#2_1"}},
      {"translation: capitals find small letters",
       "GOD",
       {english},
       false,
       {"wardan#1_1", "wardan#2_1", "wardan#1_112"}},
      {"a missing verse is searched as the error text",
       "software experienced",
       {english},
       false,
       {"wardan#3_1", "wardan#4_1", "wardan#5_1", "wardan#6_1", "wardan#7_1", "wardan#2_112",
        "wardan#3_112", "wardan#4_112"}},
      {"texts in the order given, slashes dropped as read",
       kAllah + " ab",
       {tafsir, arabic},
       false,
       {"tafsir#1_1"}},
  };
  for (const Row& row : rows) {
    VerseSearchScope scope{row.texts, {1, 112}, row.variants};
    EXPECT_EQ(Keys(f.folder, row.query, scope), row.keys) << row.name;
  }
}

TEST(VerseSearch, RowHoldsTheVerseAsRead) {
  SearchFolder f;
  std::vector<std::string> rows;
  std::string lookup;
  const bool stop = false;
  SearchVerses(f.folder, test::kAllah, {{{"tafsir", "Tafsir"}}, {1}, false}, stop,
               [&](const VerseHit& hit, int64_t) {
                 rows.push_back(hit.Key() + "|" + std::to_string(hit.verse) + "|" +
                                std::to_string(hit.surah) + "|" + std::string(hit.surahName) + "|" +
                                std::string(hit.textName) + "|" + std::string(hit.text));
                 lookup += VerseLookupElement(hit);
               });
  EXPECT_EQ(rows, std::vector<std::string>{"tafsir#1_1|1|1|" + SurahName(1) + "|Tafsir|" +
                                           test::kAllah + " ab"});
  EXPECT_EQ(lookup, "1:1;");
  const SearchText text{"x", "Name"};
  EXPECT_EQ(VerseProgressText({3, 2, &text}), "Searching on 3 of 2 - " + SurahName(2) + " of Name");
}

// The search reads a whole text at once; every verse must still be what
// ReadFile gives, quirks of hand-edited files included.
TEST(VerseSearch, ReadsEachVerseAsReadFileDoes) {
  test::TempFolder dir;
  dir.write("/data/translation/odd.ini",
            "[1]\r\n"
            "1_1=first\r\n"
            "1_1=second of the same key\r\n"
            "1_02=not verse two\r\n"
            "  1_3  =  spaced name \r\n"
            "1_4=\"quoted\"\r\n"
            "1_5=\r\n"
            "1_6=a/b\\c\r\n"
            "x1_7=not verse seven\r\n"
            "[1]\r\n"
            "1_7=a second section of the same name\r\n"
            "[112]\r\n"
            "112_1=last\r\n");
  dir.write("/data/recv/odd/_1_5.s", "from the <quran>fallback</quran> file");
  const ProgramFolder folder(dir.root());
  std::vector<std::string> searched, expected;
  const bool stop = false;
  SearchVerses(folder, "", {{{"odd", "Odd"}}, {1, 112}, false}, stop,
               [&](const VerseHit& hit, int64_t) { searched.emplace_back(hit.text); });
  for (int surah : {1, 112})
    for (int v = 1; v <= SurahVerseCount(surah); ++v)
      expected.push_back(ReadFile(folder, std::to_string(surah) + "_" + std::to_string(v), "odd",
                                  std::to_string(surah)));
  EXPECT_EQ(searched, expected);
  EXPECT_EQ(searched[0], "first");
  EXPECT_EQ(searched[4], "from the <font color=green>fallback</font> file");
  EXPECT_EQ(searched[5], "abc");
}

TEST(VerseSearch, StopFlagSetWhileTheUiRunsEndsBeforeTheNextVerse) {
  SearchFolder f;
  bool stop = false;
  int yields = 0;
  // Each verse yields before it is read and once in the match test: the third
  // yield is the top of verse 2, where the reader's Stop is seen at once.
  SetYieldHook([&] {
    if (++yields == 3) stop = true;
  });
  std::vector<std::string> keys;
  std::vector<int> progressed;
  const SearchOutcome outcome = SearchVerses(
      f.folder, "\xC7\xE1", {{{"qur_a", "Arabic"}, {"tafsir", "Tafsir"}}, {1, 112}, false}, stop,
      [&](const VerseHit& hit, int64_t) { keys.push_back(hit.Key()); },
      [&](const VerseProgress& p) { progressed.push_back(p.verse); });
  SetYieldHook(nullptr);
  EXPECT_EQ(keys, std::vector<std::string>{"qur_a#1_1"});
  EXPECT_EQ(progressed, (std::vector<int>{1, 2}));
  EXPECT_EQ(outcome.count, 1);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_TRUE(outcome.endedByUser);
  EXPECT_EQ(yields, 3);
}

TEST(VerseSearch, CountsOnPastTheOldSixteenBitLimit) {
  test::TempFolder dir;
  // Six texts of every verse of the Quran, each verse holding the query.
  constexpr int kTexts = 6;
  test::TempFolder::Sections sections;
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    test::TempFolder::Keys keys;
    for (int v = 1; v <= SurahVerseCount(surah); ++v)
      keys.push_back({std::to_string(surah) + "_" + std::to_string(v), "\xC8"});
    sections.push_back({std::to_string(surah), keys});
  }
  VerseSearchScope scope;
  for (int t = 0; t < kTexts; ++t) {
    dir.writeIni("/data/translation/t" + std::to_string(t) + ".ini", sections);
    scope.texts.push_back({"t" + std::to_string(t), "T"});
  }
  for (int surah = 1; surah <= kSurahCount; ++surah) scope.surahs.push_back(surah);
  const ProgramFolder folder(dir.root());
  int64_t rows = 0, lastCount = 0;
  const bool stop = false;
  const SearchOutcome outcome =
      SearchVerses(folder, "\xC8", scope, stop, [&](const VerseHit&, int64_t count) {
        ++rows;
        lastCount = count;
      });
  EXPECT_EQ(outcome.count, int64_t{kTexts} * kVerseCount);
  EXPECT_GT(outcome.count, 32767);
  EXPECT_EQ(rows, outcome.count);
  EXPECT_EQ(lastCount, outcome.count);
}

// The prepared matcher is the shared match test, over texts of letters, marks,
// both letter cases and the slash bytes.
TEST(SearchMatcher, DecidesAsTheSharedMatchTest) {
  const std::string alphabet = "aAbB\xC7\xC3\xE1\xE5\xC9\xF3\xF8\xFA\xE0\xC0 ";
  std::mt19937 random(7);
  auto make = [&](size_t most) {
    std::string s(random() % (most + 1), ' ');
    for (char& c : s) c = alphabet[random() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 5000; ++i) {
    const std::string query = make(3), stored = make(12);
    SearchMatcher matcher(query, false);
    ASSERT_EQ(matcher.Matches(stored), IsSearchMatch(query, stored))
        << "query '" << query << "' stored '" << stored << "'";
    SearchMatcher folding(query, true);
    ASSERT_EQ(folding.Matches(stored),
              IsSearchMatch(FoldLetterVariants(query), FoldLetterVariants(stored)));
  }
}

// Marks between the letters of a word, as the vowelled texts have them.
TEST(SearchMatcher, PassesOverRunsOfMarks) {
  const std::string allah = "\xC7\xE1\xE1\xE5";  // alif lam lam ha
  const struct {
    std::string query, stored;
    bool found;
  } cases[] = {
      {allah, "\xC7\xE1\xE1\xF8\xF3\xE5\xF6", true},          // shadda and fatha on the second lam
      {allah, "\xF3\xC7\xF3\xE1\xFA\xE1\xF8\xF3\xE5", true},  // a mark before and after each letter
      {"\xC7\xE1\xE5", "\xC7\xE1\xE1\xF8\xF3\xE5", false},    // a letter is not passed over
      {allah, "\xC7\xE1\xE1\xF8\xF3", false},                 // the text ends in marks
      {"\xE1\xE5", "\xE1\xE1\xF8\xF3\xE5", true},             // found from the second lam
  };
  for (const auto& c : cases) {
    SearchMatcher matcher(c.query, false);
    EXPECT_EQ(matcher.Matches(c.stored), c.found) << c.stored;
    EXPECT_EQ(IsSearchMatch(c.query, c.stored), c.found) << c.stored;
  }
}

TEST(LetterVariants, FoldsTheNamedLettersOnly) {
  // alef madda, hamza above, hamza below -> alif; ta marbuta -> ha; alif
  // maqsura -> ya; waw and ya with hamza -> hamza.
  EXPECT_EQ(FoldLetterVariants("\xC2\xC3\xC5\xC9\xEC\xC4\xC6"), "\xC7\xC7\xC7\xE5\xED\xC1\xC1");
  int changed = 0;
  for (int b = 0; b < 256; ++b) changed += LetterVariantBytes()[b] != b;
  EXPECT_EQ(changed, 7);
}

}  // namespace
}  // namespace qalamora
