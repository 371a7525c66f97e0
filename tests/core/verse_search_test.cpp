/*
 * Checks the verse search end to end over fixture folders: which texts each search window offers,
 * how Arabic queries match with and without vowel marks and letter folding, how translations match
 * across letter case and charset, what a hit row carries, how the stop flag ends a search, and
 * that counts run past 32767. The Keys helper runs SearchVerses with a stop flag that stays false
 * and gathers the hit keys, checking each running count against the final outcome. The last tests
 * hold SearchMatcher and FoldLetterVariants to the shared IsSearchMatch test.
 */
#include "search/verse_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "search/search_matcher.h"
#include "storage/data_files.h"
#include "support/search_fixture.h"
#include "text/letter_variants.h"
#include "text/text_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

using test::SearchFolder;

// `query` is UTF-8, as the windows give it.
std::vector<std::string> Keys(const ProgramFolder& folder, const std::string& query,
                              const VerseSearchScope& scope) {
  std::vector<std::string> keys;
  // Never set, so every search run through this helper has to finish on its own and report that it
  // was not stopped.
  const bool stop = false;
  const SearchOutcome outcome =
      SearchVerses(folder, query, scope, stop, [&](const VerseHit& hit, int64_t count) {
        // Key joins the text id, '#', the verse, '_' and the surah, e.g. "qur_a#1_112" for verse 1
        // of surah 112, the reverse of the surah-first keys in the files.
        keys.push_back(hit.Key());
        // The count handed over with each hit is the total so far, so the third hit must arrive
        // with 3.
        EXPECT_EQ(count, static_cast<int64_t>(keys.size()));
      });
  EXPECT_EQ(outcome.count, static_cast<int64_t>(keys.size()));
  EXPECT_FALSE(outcome.stopped);
  return keys;
}

TEST(VerseSearch, TextsOfTheTwoWindows) {
  SearchFolder f;
  // The Arabic window offers just the two Arabic texts, in this order.
  const std::vector<SearchText> arabic = ArabicSearchTexts(f.folder);
  ASSERT_EQ(arabic.size(), 2u);
  EXPECT_EQ(arabic[0].id, "qur_a");
  EXPECT_EQ(arabic[0].name, "Arabic");
  EXPECT_EQ(arabic[1].id, "tafsir");
  const std::vector<SearchText> all = TranslationSearchTexts(f.folder);
  // Arabic texts in the translation window carry their language after the name, as the expected
  // list shows.
  std::vector<std::string> names;
  for (const SearchText& t : all) names.push_back(t.id + "=" + t.name);
  // Every language, but not the verse pictures, which have no text to search.
  EXPECT_EQ(names, (std::vector<std::string>{"qur_a=Arabic (Arabic)", "wardan=English",
                                             "french=French", "tafsir=Tafsir (Arabic)"}));
}

TEST(VerseSearch, QueryTable) {
  SearchFolder f;
  const SearchText arabic{"qur_a", "Arabic"}, english{"wardan", "English"},
      tafsir{"tafsir", "Tafsir"};
  using test::kAllah;
  // One search case: the query in code-page bytes, the texts searched in the order given, whether
  // letter variants fold, and the hit keys expected in order, surah by surah and verse by verse.
  struct Row {
    const char* name;
    std::string query;
    std::vector<SearchText> texts;
    bool variants;
    std::vector<std::string> keys;
  };
  // The error-text row expects exactly the verses the English fixture leaves out: 3 to 7 of surah
  // 1 and 2 to 4 of surah 112.
  const std::vector<Row> rows = {
      {"bare query finds vowelled and bare verses",
       kAllah,
       {arabic},
       false,
       {"qur_a#1_1", "qur_a#1_112"}},
      {"a vowel mark in the query finds the verse whose letter carries it",
       "\xC7\xE1\xE1\xF8\xE5",
       {arabic},
       false,
       {"qur_a#1_1"}},
      {"a vowel mark the verse lacks finds nothing", "\xC7\xE1\xE1\xF6\xE5", {arabic}, false, {}},
      {"marks on one letter in either order",
       "\xC7\xE1\xE1\xF3\xF8\xE5",
       {arabic},
       false,
       {"qur_a#1_1"}},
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
    // Surahs 1 and 112 are searched in that order, so hits from surah 112 follow those from surah
    // 1.
    VerseSearchScope scope{row.texts, {1, 112}, row.variants};
    // The table keeps queries as code-page bytes; they are converted here before the search.
    EXPECT_EQ(Keys(f.folder, Windows1256ToUtf8(row.query), scope), row.keys) << row.name;
  }
}

// Texts stored as UTF-8 are searched by the rules of the code page's texts;
// the query goes to each text in its own charset.
TEST(VerseSearch, EachTextInItsOwnCharset) {
  SearchFolder f;
  // Three texts mark their charset as UTF-8, in either letter case; the two without a charset are
  // held in the code page.
  f.dir.writeIni(
      "/data/textopt.ini",
      {{"ar8", {{"avail", "1"}, {"listname", "Imported"}, {"lang", "ar"}, {"charset", "utf-8"}}},
       {"fr8", {{"avail", "1"}, {"listname", "Fr8"}, {"lang", "fr"}, {"charset", "UTF-8"}}},
       {"ru8", {{"avail", "1"}, {"listname", "Ru8"}, {"lang", "ru"}, {"charset", "utf-8"}}},
       {"fr", {{"avail", "1"}, {"listname", "Fr"}, {"lang", "fr"}}},
       {"qur_a", {{"avail", "1"}, {"listname", "Arabic"}, {"lang", "ar"}}}});
  // Shadda before fatha, as the Quran texts store them.
  const std::string muhammad8 = "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F\u064C";
  // Verse keys in the files are surah then verse, so "1_2" is verse 2 of surah 1 and turns up as
  // the hit key "ar8#2_1".
  f.dir.writeIni(
      "/data/translation/ar8.ini",
      {{"1",
        {{"1_1", "\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650"},
         {"1_2", "\u0628\u0633\u0645"},
         {"1_3", muhammad8}}}});
  f.dir.writeIni("/data/translation/fr8.ini",
                 {{"1", {{"1_1", "le Tout Mis\u00E9ricordieux"}, {"1_2", "MIS\u00C9RICORDE"}}}});
  f.dir.writeIni(
      "/data/translation/ru8.ini",
      {{"1", {{"1_1", "\u0412\u043E \u0438\u043C\u044F \u0410\u043B\u043B\u0430\u0445\u0430"}}}});
  f.dir.writeIni("/data/translation/fr.ini", {{"1", {{"1_1", "le Tout Mis\xE9ricordieux"}}}});
  // The same word stored in the code page, so the fatha-before-shadda row is checked against both
  // storage forms.
  f.dir.writeIni("/data/translation/qur_a.ini",
                 {{"1", {{"1_1", Utf8ToWindows1256(muhammad8).value()}}}});
  const std::vector<SearchText> offered = TranslationSearchTexts(f.folder);
  ASSERT_EQ(offered.size(), 5u);
  // The utf8 flag follows the charset key, not the language: Arabic and French texts appear on
  // both sides.
  EXPECT_TRUE(offered[0].utf8 && offered[1].utf8 && offered[2].utf8);
  EXPECT_FALSE(offered[3].utf8 || offered[4].utf8);
  auto text = [&offered](const std::string& id) {
    // The found entry is dereferenced, so every id a row names must be among the offered texts.
    return *std::ranges::find(offered, id, &SearchText::id);
  };
  const struct {
    const char* name;
    std::string query;
    std::vector<std::string> texts;
    std::vector<std::string> keys;
  } rows[] = {
      {"bare Arabic finds bare and vowelled UTF-8",
       "\u0628\u0633\u0645",
       {"ar8"},
       {"ar8#1_1", "ar8#2_1"}},
      {"vowelled Arabic finds the vowelled verse only",
       "\u0628\u0650\u0633\u0652\u0645\u0650",
       {"ar8"},
       {"ar8#1_1"}},
      {"fatha typed before shadda, in both charsets",
       "\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F",
       {"ar8", "qur_a"},
       {"ar8#3_1", "qur_a#1_1"}},
      {"accented capitals find small letters, in both charsets",
       "MIS\u00C9RICORD",
       {"fr8", "fr"},
       {"fr8#1_1", "fr8#2_1", "fr#1_1"}},
      {"accented small letters find capitals", "mis\u00E9ricorde", {"fr8"}, {"fr8#2_1"}},
      {"Cyrillic ignores case", "\u0410\u041B\u041B\u0410\u0425\u0410", {"ru8"}, {"ru8#1_1"}},
      {"a query the code page cannot hold finds nothing there and the search goes on",
       "\u0430\u043B\u043B\u0430\u0445",
       {"fr", "ru8"},
       {"ru8#1_1"}},
  };
  for (const auto& row : rows) {
    // Surah 1 only, no folding; the row's texts are appended in the row's order, which fixes the
    // order of the expected keys.
    VerseSearchScope scope{{}, {1}, false};
    for (const std::string& id : row.texts) scope.texts.push_back(text(id));
    // Queries in this table are already UTF-8 and go in as they are.
    EXPECT_EQ(Keys(f.folder, row.query, scope), row.keys) << row.name;
  }
}

TEST(VerseSearch, RowHoldsTheVerseAsRead) {
  SearchFolder f;
  std::vector<std::string> rows;
  std::string lookup;
  const bool stop = false;
  // Tafsir alone over surah 1, so the single hit is verse 1, whose read text is kAllah followed by
  // " ab".
  SearchVerses(f.folder, Windows1256ToUtf8(test::kAllah), {{{"tafsir", "Tafsir"}}, {1}, false},
               stop, [&](const VerseHit& hit, int64_t) {
                 rows.push_back(hit.Key() + "|" + std::to_string(hit.verse) + "|" +
                                std::to_string(hit.surah) + "|" + std::string(hit.surahName) + "|" +
                                std::string(hit.textName) + "|" + std::string(hit.text));
                 // Each hit's lookup element ends in ';', so elements from several hits join into
                 // one list; the single hit here gives "1:1;".
                 lookup += VerseLookupElement(hit);
               });
  EXPECT_EQ(rows, std::vector<std::string>{"tafsir#1_1|1|1|" + SurahName(1) + "|Tafsir|" +
                                           test::kAllah + " ab"});
  EXPECT_EQ(lookup, "1:1;");
  const SearchText text{"x", "Name"};
  // VerseProgress holds verse 3, surah 2 and the text; the message shows both numbers, the surah's
  // name and the text's name.
  EXPECT_EQ(VerseProgressText({3, 2, &text}), "Searching on 3 of 2 - " + SurahName(2) + " of Name");
}

// The search reads a whole text at once; every verse must still be what
// ReadFile gives, quirks of hand-edited files included.
TEST(VerseSearch, ReadsEachVerseAsReadFileDoes) {
  test::TempFolder dir;
  // Each line tries one quirk: a repeated key, a zero-padded verse number, spaces round key and
  // value, quotes, an empty value, slash bytes, a prefixed key and a second section of the same
  // name.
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
  // A recovered entry for the empty verse 5 of surah 1; its <quran> tags come back as green font
  // tags.
  dir.write(RecoveredEntryPath("odd", "1_5"), "from the <quran>fallback</quran> file");
  const ProgramFolder folder(dir.root());
  std::vector<std::string> searched, expected;
  const bool stop = false;
  // An empty query matches every verse, which the comparison below needs: one hit per verse of
  // surahs 1 and 112, in order.
  SearchVerses(folder, "", {{{"odd", "Odd"}}, {1, 112}, false}, stop,
               [&](const VerseHit& hit, int64_t) { searched.emplace_back(hit.text); });
  // ReadFile takes the surah_verse key, the text id and the surah as the section name.
  for (int surah : {1, 112})
    for (int v = 1; v <= SurahVerseCount(surah); ++v)
      expected.push_back(ReadFile(folder, std::to_string(surah) + "_" + std::to_string(v), "odd",
                                  std::to_string(surah)));
  EXPECT_EQ(searched, expected);
  // Of the two lines for 1_1, the first is kept.
  EXPECT_EQ(searched[0], "first");
  EXPECT_EQ(searched[4], "from the <font color=green>fallback</font> file");
  // Verse 6 loses both the slash and the backslash of its stored value.
  EXPECT_EQ(searched[5], "abc");
}

TEST(VerseSearch, StopFlagSetWhileTheUiRunsEndsBeforeTheNextVerse) {
  SearchFolder f;
  bool stop = false;
  int yields = 0;
  // Each verse yields before it is read and once in the match test: the third
  // yield is the top of verse 2, where the reader's Stop is seen at once.
  SetYieldHook([&] {
    // The flag is set from inside the search's own yield, as a Stop pressed while the UI runs
    // would set it.
    if (++yields == 3) stop = true;
  });
  std::vector<std::string> keys;
  std::vector<int> progressed;
  // Progress is reported per verse; it reaches verse 2 of qur_a but never the tafsir text, because
  // the search ends inside the first text.
  const SearchOutcome outcome = SearchVerses(
      f.folder, Windows1256ToUtf8("\xC7\xE1"),
      {{{"qur_a", "Arabic"}, {"tafsir", "Tafsir"}}, {1, 112}, false}, stop,
      [&](const VerseHit& hit, int64_t) { keys.push_back(hit.Key()); },
      [&](const VerseProgress& p) { progressed.push_back(p.verse); });
  // Clears the hook so later tests run without it.
  SetYieldHook(nullptr);
  EXPECT_EQ(keys, std::vector<std::string>{"qur_a#1_1"});
  EXPECT_EQ(progressed, (std::vector<int>{1, 2}));
  EXPECT_EQ(outcome.count, 1);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_TRUE(outcome.endedByUser);
  // No yield follows the one that set the flag.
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
  // Default scope; the texts and every surah are filled in below.
  VerseSearchScope scope;
  for (int t = 0; t < kTexts; ++t) {
    dir.writeIni("/data/translation/t" + std::to_string(t) + ".ini", sections);
    scope.texts.push_back({"t" + std::to_string(t), "T"});
  }
  for (int surah = 1; surah <= kSurahCount; ++surah) scope.surahs.push_back(surah);
  const ProgramFolder folder(dir.root());
  int64_t rows = 0, lastCount = 0;
  const bool stop = false;
  const SearchOutcome outcome = SearchVerses(folder, Windows1256ToUtf8("\xC8"), scope, stop,
                                             [&](const VerseHit&, int64_t count) {
                                               ++rows;
                                               lastCount = count;
                                             });
  EXPECT_EQ(outcome.count, int64_t{kTexts} * kVerseCount);
  // 32767 is the largest signed 16-bit value; the total must pass it for the test to mean
  // anything.
  EXPECT_GT(outcome.count, 32767);
  EXPECT_EQ(rows, outcome.count);
  // The running count passed with the last hit equals the total, so the count handed to the
  // callback did not wrap.
  EXPECT_EQ(lastCount, outcome.count);
}

// The prepared matcher is the shared match test, over texts of letters, marks,
// both letter cases and the slash bytes.
TEST(SearchMatcher, DecidesAsTheSharedMatchTest) {
  const std::string alphabet = "aAbB\xC7\xC3\xE1\xE5\xC9\xF3\xF8\xFA\xE0\xC0 ";
  // A fixed seed keeps the 5000 cases the same on every run.
  std::mt19937 random(7);
  auto make = [&](size_t most) {
    // The length runs from 0 to most inclusive, so empty queries and texts are drawn too.
    std::string s(random() % (most + 1), ' ');
    for (char& c : s) c = alphabet[random() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 5000; ++i) {
    // Queries of up to 3 bytes against texts of up to 12, short enough that hits and near misses
    // both come often.
    const std::string query = make(3), stored = make(12);
    SearchMatcher matcher(query, false);
    // ASSERT ends the loop at the first disagreement and prints the pair.
    ASSERT_EQ(matcher.Matches(stored), IsSearchMatch(query, stored))
        << "query '" << query << "' stored '" << stored << "'";
    SearchMatcher folding(query, true);
    // With folding on, the matcher must equal the shared test after both sides are folded.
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
    // Each case must come out the same from the prepared matcher and from the shared test.
    EXPECT_EQ(IsSearchMatch(c.query, c.stored), c.found) << c.stored;
  }
}

TEST(LetterVariants, FoldsTheNamedLettersOnly) {
  // alef madda, hamza above, hamza below -> alif; ta marbuta -> ha; alif
  // maqsura -> ya; waw and ya with hamza -> hamza.
  EXPECT_EQ(FoldLetterVariants("\xC2\xC3\xC5\xC9\xEC\xC4\xC6"), "\xC7\xC7\xC7\xE5\xED\xC1\xC1");
  int changed = 0;
  // LetterVariantBytes maps every byte value; only the seven folded letters above may map to
  // another byte.
  for (int b = 0; b < 256; ++b) changed += LetterVariantBytes()[b] != b;
  EXPECT_EQ(changed, 7);
}

}  // namespace
}  // namespace qalamora
