/*
 * Unit tests of the word-index builder without files. WordGroup sorts a Windows-1256 word by its
 * first letter into groups 2 to 33, or 0 when it finds none. BuildWordIndex pairs each verse of
 * the vowelled qur_a text with the same verse of the bare qurc text, word by word.
 * VerseReferenceOfKey turns a "surah_verse" key into "verse:surah". The tests pin each entry's
 * listed form with marks, highlight without, group, a 12-hex-digit key, occurrence count and verse
 * map, and the problems reported for input that does not line up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/windows1256.h"
#include "wordindex/word_index_build.h"

namespace qalamora::data {
namespace {

// Converts UTF-8 to Windows-1256; value() throws on text with no such encoding.
std::string W(const char* utf8) { return Utf8ToWindows1256(utf8).value(); }

// Turns key and UTF-8 word pairs into VerseText entries holding Windows-1256 words.
std::vector<VerseText> Text(const std::vector<std::pair<const char*, const char*>>& verses) {
  std::vector<VerseText> text;
  for (const auto& [key, words] : verses) text.push_back({key, W(words)});
  return text;
}

// Linear search by listed form. It returns null when no entry matches, so callers assert non-null
// before dereferencing.
const WordEntry* Find(const WordIndex& index, const char* listedUtf8) {
  const std::string listed = W(listedUtf8);
  for (const WordEntry& entry : index.entries)
    if (entry.listed == listed) return &entry;
  return nullptr;
}

TEST(WordGroup, ByFirstLetter) {
  // Groups 2 to 6 sort the alif and hamza forms, with alif followed by lam as group 6. Groups 7 to
  // 33 follow the remaining letters in order, and 0 means no letter was found, as for empty text,
  // a lone mark or digits.
  const std::pair<const char*, int> cases[] = {
      {"آمَنوا", 2},     // alif with madda
      {"أَنتُم", 3},      // hamza on alif
      {"ؤُلاءِ", 3},      // hamza on waw
      {"ئِذا", 3},       // hamza on ya
      {"ءَأَنذَرتَهُم", 3},  // hamza alone
      {"إِنَّ", 4},        // alif with hamza below
      {"اهدِنَا", 5},     // alif, not followed by lam
      {"اثنَينِ", 5},
      {"الحَمدُ", 6},  // alif lam
      {"اللَّهِ", 6},
      {"الم", 6},
      {"اَلَّذينَ", 6},  // a mark between alif and lam does not hide
                     // the pair
      {"أَلَم", 3},    // hamza on alif before lam is no alif lam
      {"بِسمِ", 7},
      {"تَعبُدُ", 8},
      {"ثُمَّ", 9},
      {"جَنّاتٍ", 10},
      {"حَقٌّ", 11},
      {"خَيرٌ", 12},
      {"دينِ", 13},
      {"ذَلِكَ", 14},
      {"رَبِّ", 15},
      {"زَوجَ", 16},
      {"سَماءِ", 17},
      {"شَيءٍ", 18},
      {"صِراطَ", 19},
      {"ضَلّوا", 20},
      {"طَعامِ", 21},
      {"ظُلُماتٍ", 22},
      {"عَلَيهِم", 23},
      {"غَيرِ", 24},
      {"فَ", 25},
      {"قالوا", 26},
      {"كانَ", 27},
      {"لِلَّهِ", 28},
      {"مِن", 29},
      {"نَعبُدُ", 30},
      {"هُوَ", 31},
      {"وَ", 32},
      {"يَومِ", 33},
      {"ـبِ", 7},  // tatweel carries no letter
      {"", 0},
      {"َ", 0},
      {"123", 0},
  };
  // Each literal must first convert to Windows-1256; a failed conversion stops the test at that
  // word.
  for (const auto& [word, group] : cases) {
    const std::optional<std::string> bytes = Utf8ToWindows1256(word);
    ASSERT_TRUE(bytes) << word;
    EXPECT_EQ(WordGroup(*bytes), group) << word;
  }
}

TEST(WordIndex, ListedFormKeepsMarksAndHeadingDropsThem) {
  const auto qurA = Text({{"1_1", "بِسمِ اللَّهِ"}, {"1_2", "بِسمِ رَبِّ"}, {"1_3", "بَسم"}});
  const auto qurc = Text({{"1_1", "بسم الله"}, {"1_2", "بسم رب"}, {"1_3", "بسم"}});
  const WordIndex index = BuildWordIndex(qurA, qurc);
  EXPECT_TRUE(index.problems.empty());
  // The listed forms بِسمِ (in 1_1 and 1_2), اللَّهِ, رَبِّ and بَسم make four distinct entries.
  ASSERT_EQ(index.entries.size(), 4u);

  const WordEntry* bismi = Find(index, "بِسمِ");
  ASSERT_NE(bismi, nullptr);
  EXPECT_EQ(bismi->highlight, W("بسم"));
  EXPECT_EQ(bismi->group, 7);
  // Map items are verse:surah, each followed by a comma: keys 1_1 and 1_2 give "1:1,2:1,".
  EXPECT_EQ(bismi->map, "1:1,2:1,");
  // Another vowelling of the same letters is a word of its own.
  const WordEntry* basm = Find(index, "بَسم");
  ASSERT_NE(basm, nullptr);
  EXPECT_EQ(basm->highlight, W("بسم"));
  EXPECT_EQ(basm->map, "3:1,");
}

TEST(WordIndex, VerseMapIsInBookOrderVerseFirstAndListsAVerseOnce) {
  // Given out of order, with numbers that sort wrongly as text.
  const auto qurA = Text({{"10_1", "نورٌ"}, {"2_10", "نورٌ نورٌ"}, {"1_3", "نورٌ"}, {"2_9", "نورٌ"}});
  const auto qurc = Text({{"10_1", "نور"}, {"2_10", "نور نور"}, {"1_3", "نور"}, {"2_9", "نور"}});
  const WordIndex index = BuildWordIndex(qurA, qurc);
  ASSERT_EQ(index.entries.size(), 1u);
  // Ordered by surah then verse as numbers: 1_3, 2_9, 2_10, 10_1. As text, 10_1 would come before
  // 2_9. Verse 2_10 holds the word twice but is listed once, as "10:2,". Occurrences count every
  // word: 1 + 1 + 2 + 1 = 5.
  EXPECT_EQ(index.entries[0].map, "3:1,9:2,10:2,1:10,");
  EXPECT_EQ(index.entries[0].occurrences, 5);
}

// Counts how often a form stands, not in how many verses.
TEST(WordIndex, FormStandingOverOneHundredTimesHasNoVerseMap) {
  std::vector<VerseText> qurA, qurc;
  // Fifty verses, each with مِن twice and قالَ once, give 100 and 50 occurrences; 3_1 adds a
  // fifty-first قالَ.
  for (int verse = 1; verse <= 50; ++verse) {
    const std::string key = "2_" + std::to_string(verse);
    qurA.push_back({key, W("مِن مِن قالَ")});  // مِن 100 times, قالَ 50 times
    qurc.push_back({key, W("من من قال")});
  }
  qurA.push_back({"3_1", W("قالَ")});
  qurc.push_back({"3_1", W("قال")});
  WordIndex index = BuildWordIndex(qurA, qurc);
  ASSERT_NE(Find(index, "مِن"), nullptr);
  EXPECT_EQ(Find(index, "مِن")->occurrences, 100);
  EXPECT_FALSE(Find(index, "مِن")->map.empty()) << "exactly 100 keeps its map";

  // One more مِن makes 101, over the limit, so its map is emptied. قالَ stays under it and keeps a
  // map that begins with verses 1 and 2 of surah 2.
  qurA.push_back({"3_2", W("مِن")});
  qurc.push_back({"3_2", W("من")});
  index = BuildWordIndex(qurA, qurc);
  EXPECT_EQ(Find(index, "مِن")->occurrences, 101);
  EXPECT_EQ(Find(index, "مِن")->map, "");
  EXPECT_EQ(Find(index, "قالَ")->map.substr(0, 8), "1:2,2:2,");
}

TEST(WordIndex, KeysAreUniqueAndDoNotDependOnOtherForms) {
  const auto qurA = Text({{"1_1", "بِسمِ اللَّهِ الرَّحمنِ الرَّحيمِ"},
                          {"1_2", "الحَمدُ لِلَّهِ رَبِّ العالَمينَ"},
                          {"1_3", "إِيّاكَ نَعبُدُ وَإِيّاكَ نَستَعينُ"}});
  const auto qurc = Text({{"1_1", "بسم الله الرحمن الرحيم"},
                          {"1_2", "الحمد لله رب العالمين"},
                          {"1_3", "إياك نعبد وإياك نستعين"}});
  const WordIndex index = BuildWordIndex(qurA, qurc);
  std::set<std::string> keys;
  for (const WordEntry& entry : index.entries) {
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    // Every key is 12 lowercase hex characters. The three verses hold twelve words that are all
    // distinct forms (وَإِيّاكَ differs from إِيّاكَ), hence twelve unique keys.
    EXPECT_EQ(entry.key.size(), 12u);
    EXPECT_EQ(entry.key.find_first_not_of("0123456789abcdef"), std::string::npos) << entry.key;
  }
  EXPECT_EQ(keys.size(), 12u);

  // Fewer verses, other order: the forms that remain keep their keys.
  const WordIndex smaller = BuildWordIndex({qurA[2], qurA[0]}, {qurc[2], qurc[0]});
  for (const WordEntry& entry : smaller.entries) {
    // Find takes UTF-8, so the listed bytes are converted back first.
    const WordEntry* same = Find(index, Windows1256ToUtf8(entry.listed).c_str());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(entry.key, same->key);
  }
}

TEST(WordIndex, EntriesGoGroupByGroupInLetterOrder) {
  const auto qurA = Text({{"1_1", "يَومِ بَيتٍ أَنتُم بابُ الحَقُّ بَيتِ إِنَّ آمَنوا اهدِنا"}});
  const auto qurc = Text({{"1_1", "يوم بيت أنتم باب الحق بيت إن آمنوا اهدنا"}});
  const WordIndex index = BuildWordIndex(qurA, qurc);
  std::vector<std::string> order;
  // Group decides the order first (آ 2, أ 3, إ 4, ا 5, ال 6, ب 7, ي 33), then letter order within
  // a group; بَيتٍ and بَيتِ differ only in their marks and stay separate entries.
  for (const WordEntry& entry : index.entries) order.push_back(Windows1256ToUtf8(entry.listed));
  const std::vector<std::string> expected = {"آمَنوا", "أَنتُم", "إِنَّ",  "اهدِنا", "الحَقُّ",
                                             "بابُ",   "بَيتٍ",  "بَيتِ", "يَومِ"};
  EXPECT_EQ(order, expected);
}

TEST(WordIndex, DisagreeingTextsAreReported) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> qurA, qurc;
  } cases[] = {
      {"other letters", {{"1_1", "قالَ"}}, {{"1_1", "قل"}}},
      {"other word count", {{"1_1", "قالَ رَبِّ"}}, {{"1_1", "قال"}}},
      {"verse missing in qurc", {{"1_1", "قالَ"}, {"1_2", "رَبِّ"}}, {{"1_1", "قال"}}},
      {"verse missing in qur_a", {{"1_1", "قالَ"}}, {{"1_1", "قال"}, {"1_2", "رب"}}},
      {"not a verse key", {{"1-1", "قالَ"}}, {{"1-1", "قال"}}},
      {"word without a letter", {{"1_1", "قالَ ؟"}}, {{"1_1", "قال ؟"}}},
  };
  // Each case has one mismatch: other letters, another word count, a verse in one text only, a key
  // not of the form surah_verse, or a word with no letter. Each must add at least one problem,
  // while the matching pair after the loop must add none.
  for (const auto& c : cases)
    EXPECT_FALSE(BuildWordIndex(Text(c.qurA), Text(c.qurc)).problems.empty()) << c.name;
  EXPECT_TRUE(BuildWordIndex(Text({{"1_1", "قالَ"}}), Text({{"1_1", "قال"}})).problems.empty());
}

TEST(WordIndex, VerseReferenceOfKey) {
  // "2_255" gives "255:2". An empty part, non-digits, a colon as separator or surah 0 each give an
  // empty string.
  EXPECT_EQ(VerseReferenceOfKey("2_255"), "255:2");
  for (const char* bad : {"", "2", "2_", "_5", "a_1", "2:255", "0_1"})
    EXPECT_EQ(VerseReferenceOfKey(bad), "") << bad;
}

}  // namespace
}  // namespace qalamora::data
