#include "wordindex/word_index_build.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "text/number_rules.h"
#include "text/string_edit.h"
#include "text/text_match.h"

namespace qalamora {
namespace {

constexpr char kAlif = '\xC7';
constexpr char kLam = '\xE1';
constexpr char kTatweel = '\xDC';

// The Windows-1256 letters that open the words of each group, from group 2
// on. Alif Lam has none of its own: it takes the alif words that go on with lam.
// Every hamza on a seat, and hamza alone, is Hamza Fatha; ة and ى never open a
// word but are filed with the letter they are written like.
constexpr std::array<std::string_view, kWordGroupNames.size()> kGroupLetters = {
    "\xC2",              // 2 آ
    "\xC1\xC3\xC4\xC6",  // 3 ء أ ؤ ئ
    "\xC5",              // 4 إ
    "\xC7",              // 5 ا
    "",                  // 6 Alif Lam
    "\xC8",              // 7 ب
    "\xCA\xC9",          // 8 ت ة
    "\xCB",              // 9 ث
    "\xCC",              // 10 ج
    "\xCD",              // 11 ح
    "\xCE",              // 12 خ
    "\xCF",              // 13 د
    "\xD0",              // 14 ذ
    "\xD1",              // 15 ر
    "\xD2",              // 16 ز
    "\xD3",              // 17 س
    "\xD4",              // 18 ش
    "\xD5",              // 19 ص
    "\xD6",              // 20 ض
    "\xD8",              // 21 ط
    "\xD9",              // 22 ظ
    "\xDA",              // 23 ع
    "\xDB",              // 24 غ
    "\xDD",              // 25 ف
    "\xDE",              // 26 ق
    "\xDF",              // 27 ك
    "\xE1",              // 28 ل
    "\xE3",              // 29 م
    "\xE4",              // 30 ن
    "\xE5",              // 31 ه
    "\xE6",              // 32 و
    "\xED\xEC",          // 33 ي ى
};

// The letters of a word: vowel marks and tatweel carry no letter.
std::string Letters(std::string_view word) {
  std::string letters = RemoveVowelMarks(word);
  std::erase(letters, kTatweel);
  return letters;
}

// Surah and verse of "2_255"; {0, 0} for anything else.
std::pair<int, int> ParseVerseKey(std::string_view key) {
  const size_t bar = key.find('_');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == key.size()) return {0, 0};
  int parts[2] = {0, 0};
  const std::string_view pieces[2] = {key.substr(0, bar), key.substr(bar + 1)};
  for (int i = 0; i < 2; ++i) {
    const std::optional<long long> part = DigitsNumber(pieces[i]);
    if (pieces[i].size() > 4 || !part) return {0, 0};
    parts[i] = static_cast<int>(*part);
  }
  if (parts[0] == 0 || parts[1] == 0) return {0, 0};
  return {parts[0], parts[1]};
}

// FNV-1a: a fixed function of the form's bytes, the same on every machine.
uint64_t FormHash(std::string_view form) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : form) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Twelve hex digits. A clash (for this text's 18,000 forms about one chance in
// two million) moves the later form, in byte order, to the next free number.
std::string UniqueKey(std::string_view form, std::set<uint64_t>& used) {
  constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
  uint64_t number = FormHash(form) & kMask;
  while (!used.insert(number).second) number = (number + 1) & kMask;
  char text[16];
  std::snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(number));
  return text;
}

struct FormUse {
  int occurrences = 0;
  std::vector<std::pair<int, int>> verses;  // surah, verse
};

void CompareWithClean(const std::vector<VerseText>& qurA, const std::vector<VerseText>& qurc,
                      std::vector<std::string>& problems) {
  std::unordered_map<std::string_view, std::string_view> clean;
  for (const VerseText& verse : qurc) clean.emplace(verse.key, verse.text);
  std::set<std::string_view> seen;
  for (const VerseText& verse : qurA) {
    seen.insert(verse.key);
    const auto found = clean.find(verse.key);
    if (found == clean.end()) {
      problems.push_back("verse " + verse.key + " is missing in qurc");
      continue;
    }
    std::vector<std::string> stripped;
    for (const std::string_view word : NonEmptyPieces(verse.text, " "))
      stripped.push_back(RemoveVowelMarks(word));
    const std::vector<std::string_view> words = NonEmptyPieces(found->second, " ");
    if (!std::equal(stripped.begin(), stripped.end(), words.begin(), words.end())) {
      problems.push_back("verse " + verse.key + ": qurc is not qur_a without its vowel marks");
    }
  }
  for (const VerseText& verse : qurc) {
    if (!seen.count(verse.key)) problems.push_back("verse " + verse.key + " is missing in qur_a");
  }
}

std::string VerseMap(std::vector<std::pair<int, int>>& verses) {
  std::sort(verses.begin(), verses.end());
  verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
  std::string map;
  for (const auto& [surah, verse] : verses)
    map += std::to_string(verse) + ":" + std::to_string(surah) + ",";
  return map;
}

}  // namespace

int WordGroup(std::string_view word) {
  const std::string letters = Letters(word);
  if (letters.empty()) return 0;
  if (letters.starts_with(std::string{kAlif, kLam})) return 6;
  for (size_t i = 0; i < kGroupLetters.size(); ++i) {
    if (kGroupLetters[i].find(letters[0]) != std::string_view::npos) {
      return kFirstWordGroup + static_cast<int>(i);
    }
  }
  return 0;
}

std::string VerseReferenceOfKey(std::string_view key) {
  const auto [surah, verse] = ParseVerseKey(key);
  if (surah == 0) return "";
  return std::to_string(verse) + ":" + std::to_string(surah);
}

WordIndex BuildWordIndex(const std::vector<VerseText>& qurA, const std::vector<VerseText>& qurc) {
  WordIndex index;
  CompareWithClean(qurA, qurc, index.problems);

  std::map<std::string, FormUse> forms;  // byte order, so keys are given out in a fixed order
  for (const VerseText& verse : qurA) {
    const auto [surah, number] = ParseVerseKey(verse.key);
    if (surah == 0) {
      index.problems.push_back("'" + verse.key + "' is not a verse key");
      continue;
    }
    for (const std::string_view word : NonEmptyPieces(verse.text, " ")) {
      if (WordGroup(word) == 0) {
        index.problems.push_back("verse " + verse.key + ": '" + std::string(word) +
                                 "' starts with no letter");
        continue;
      }
      FormUse& use = forms[std::string(word)];
      ++use.occurrences;
      use.verses.emplace_back(surah, number);
    }
  }

  std::set<uint64_t> used;
  std::vector<WordEntry> all;
  all.reserve(forms.size());
  for (auto& [form, use] : forms) {
    WordEntry entry;
    entry.key = UniqueKey(form, used);
    entry.group = WordGroup(form);
    entry.listed = form;
    entry.highlight = RemoveVowelMarks(form);
    entry.occurrences = use.occurrences;
    if (use.occurrences <= kMaxMappedOccurrences) entry.map = VerseMap(use.verses);
    all.push_back(std::move(entry));
  }
  // Display order: by letters first, so the vowelled variants of one spelling
  // stand together (Windows-1256 holds the Arabic letters in alphabetical
  // order); then by the vowelled bytes, which are unique.
  std::vector<std::pair<std::string, size_t>> order;
  order.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) order.emplace_back(Letters(all[i].listed), i);
  std::sort(order.begin(), order.end(), [&all](const auto& a, const auto& b) {
    const WordEntry& x = all[a.second];
    const WordEntry& y = all[b.second];
    if (x.group != y.group) return x.group < y.group;
    if (a.first != b.first) return a.first < b.first;
    return x.listed < y.listed;
  });
  for (const auto& [letters, i] : order) index.entries.push_back(std::move(all[i]));
  return index;
}

}  // namespace qalamora
