#pragma once
// The index of the Arabic words of the Quran: every vowelled form of the text,
// filed under the letter group of its first letter, with the verses it stands in.
// Plain data in, plain data out, so it is built and tested without any files.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

// Group names in list order; a group's number is its position plus 2.
inline constexpr std::array<std::string_view, 32> kWordGroupNames = {
    "Alif Maad", "Hamza Fatha", "Hamza Kasra", "Alif", "Alif Lam", "Ba",   "Ta",    "tha",
    "Jim",       "Hha",         "Kha",         "Da",   "Dza",      "Ra",   "Za",    "Sin",
    "Syim",      "Shod",        "Dha",         "Tho",  "Zho",      "'Ain", "Ghain", "Fa",
    "Qaf",       "Kaf",         "Lam",         "Min",  "Nun",      "Haa",  "Waw",   "Ya"};
inline constexpr int kFirstWordGroup = 2;
inline constexpr int kLastWordGroup = 33;

// A form standing more often than this gets no verse list: it would be most of the book.
inline constexpr int kMaxMappedOccurrences = 100;

// One verse of a text: verse key ("2_255") and its Windows-1256 text.
struct VerseText {
  std::string key;
  std::string text;
};

struct WordEntry {
  std::string key;        // unique over all groups
  int group = 0;          // kFirstWordGroup .. kLastWordGroup
  std::string listed;     // the vowelled form as it stands in qur_a
  std::string highlight;  // the same form without the eight vowel marks, as in qurc
  int occurrences = 0;    // how often the form stands in the whole text
  std::string map;        // "255:2,18:3," in text order; empty above kMaxMappedOccurrences
};

struct WordIndex {
  std::vector<WordEntry> entries;     // group by group, each group in display order
  std::vector<std::string> problems;  // where qur_a and qurc disagree, or a word has no group
};

// Group number of a Windows-1256 word by its first letter (vowel marks and
// tatweel skipped): "ال" is Alif Lam, alif with hamza below Hamza Kasra, any
// other hamza Hamza Fatha. 0 when the word starts with no Arabic letter.
int WordGroup(std::string_view word);

// Builds the index from the two texts, both in any verse order. The verse
// lists follow the order of the book; keys derive from the listed form, so a
// form keeps its key when other forms come or go.
WordIndex BuildWordIndex(const std::vector<VerseText>& qurA, const std::vector<VerseText>& qurc);

// "255:2" for verse key "2_255"; empty when the key is not surah_verse.
std::string VerseReferenceOfKey(std::string_view key);

}  // namespace qalamora
