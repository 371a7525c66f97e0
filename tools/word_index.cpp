/*
 * Builds the word index from the vowelled text qur_a and the unvowelled qurc, both Windows-1256
 * verse texts keyed "surah_verse". BuildWordIndex first checks that qurc is qur_a without its
 * vowel marks. It then collects each distinct vowelled word form with its uses and verses, and
 * gives each form a 12-hex-digit key from a hash of its bytes, a group from its first letter and,
 * when it has at most kMaxMappedOccurrences uses, a verse map. Entries come out sorted by group,
 * then by bare letters, then by vowelled bytes, and faults go into index.problems without stopping
 * the build.
 */
#include "word_index.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "search/text_match.h"

namespace qalamora::data {
namespace {

constexpr unsigned char kAlif = 0xC7;
constexpr unsigned char kLam = 0xE1;
constexpr unsigned char kTatweel = 0xDC;

bool IsVowelMark(unsigned char byte) {
  switch (byte) {
    case 0xF0:
    case 0xF1:
    case 0xF2:
    case 0xF3:
    case 0xF5:
    case 0xF6:
    case 0xF8:
    case 0xFA:
      return true;
    default:
      return false;
  }
}

// The letters of a word: vowel marks and tatweel carry no letter.
std::string Letters(std::string_view word) {
  std::string letters;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsVowelMark(byte) && byte != kTatweel) letters += c;
  }
  return letters;
}

// 0 means the byte starts no group, which BuildWordIndex reports as a word that starts with no
// letter.
int GroupOfLetter(unsigned char letter) {
  switch (letter) {
    case 0xC2:
      return 2;  // آ
    case 0xC1:
    case 0xC3:
    case 0xC4:
    case 0xC6:
      return 3;  // ء أ ؤ ئ
    case 0xC5:
      return 4;  // إ
    case kAlif:
      return 5;
    case 0xC8:
      return 7;
    case 0xCA:
    case 0xC9:
      return 8;  // ت, and ة which never starts a word
    case 0xCB:
      return 9;
    case 0xCC:
      return 10;
    case 0xCD:
      return 11;
    case 0xCE:
      return 12;
    case 0xCF:
      return 13;
    case 0xD0:
      return 14;
    case 0xD1:
      return 15;
    case 0xD2:
      return 16;
    case 0xD3:
      return 17;
    case 0xD4:
      return 18;
    case 0xD5:
      return 19;
    case 0xD6:
      return 20;
    case 0xD8:
      return 21;
    case 0xD9:
      return 22;
    case 0xDA:
      return 23;
    case 0xDB:
      return 24;
    case 0xDD:
      return 25;
    case 0xDE:
      return 26;
    case 0xDF:
      return 27;
    case kLam:
      return 28;
    case 0xE3:
      return 29;
    case 0xE4:
      return 30;
    case 0xE5:
      return 31;
    case 0xE6:
      return 32;
    case 0xED:
    case 0xEC:
      return 33;  // ي, and ى which never starts a word
    default:
      return 0;
  }
}

// Splits on single spaces and drops empty pieces, so "a  b" gives "a" and "b", and an empty text
// gives no word.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Surah and verse of "2_255"; {0, 0} for anything else.
std::pair<int, int> ParseVerseKey(std::string_view key) {
  // Each side must be one to four digits and must not be zero: "2_255" gives {2, 255}, "02_1"
  // gives {2, 1}, and "0_5" or "2_" give {0, 0}. Whether such a verse exists is not checked.
  const size_t bar = key.find('_');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == key.size()) return {0, 0};
  int parts[2] = {0, 0};
  const std::string_view pieces[2] = {key.substr(0, bar), key.substr(bar + 1)};
  for (int i = 0; i < 2; ++i) {
    if (pieces[i].size() > 4) return {0, 0};
    for (const char c : pieces[i]) {
      if (c < '0' || c > '9') return {0, 0};
      parts[i] = parts[i] * 10 + (c - '0');
    }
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

// Twelve hex digits; a clash (about one in a billion indexes) moves the later
// form, in byte order, to the next free number.
std::string UniqueKey(std::string_view form, std::set<uint64_t>& used) {
  constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
  // Keeps the low 48 bits, which are the twelve hex digits printed. A number already taken is
  // probed upward, wrapping within the mask, and because forms arrive in byte order the same form
  // is moved on every run.
  uint64_t number = FormHash(form) & kMask;
  while (!used.insert(number).second) number = (number + 1) & kMask;
  char text[16];
  std::snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(number));
  return text;
}

struct FormUse {
  // Counts every use, so verses can list a verse more than once; VerseMap removes the repeats.
  int occurrences = 0;
  std::vector<std::pair<int, int>> verses;  // surah, verse
};

void CompareWithClean(const std::vector<VerseText>& qurA, const std::vector<VerseText>& qurc,
                      std::vector<std::string>& problems) {
  // The views point into the strings of the two input vectors, which stay alive for the whole
  // call.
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
    for (const std::string_view word : SplitWords(verse.text))
      stripped.push_back(RemoveVowelMarks(word));
    const std::vector<std::string_view> words = SplitWords(found->second);
    // The four-iterator std::equal also requires both verses to have the same number of words.
    if (!std::equal(stripped.begin(), stripped.end(), words.begin(), words.end())) {
      problems.push_back("verse " + verse.key + ": qurc is not qur_a without its vowel marks");
    }
  }
  for (const VerseText& verse : qurc) {
    if (!seen.count(verse.key)) problems.push_back("verse " + verse.key + " is missing in qur_a");
  }
}

// Sorts and removes duplicates in place, then writes "verse:surah," for each verse: (2,5), (1,3),
// (2,5) gives "3:1,5:2,".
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
  const auto first = static_cast<unsigned char>(letters[0]);
  // Letters that begin with alif and then lam put the word in group 6 instead of alif's group 5.
  if (first == kAlif && letters.size() > 1 && static_cast<unsigned char>(letters[1]) == kLam)
    return 6;
  return GroupOfLetter(first);
}

// "2_255" gives "255:2", and any key that ParseVerseKey refuses gives "".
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
    for (const std::string_view word : SplitWords(verse.text)) {
      // Such a word is reported and left out of the forms and their counts.
      if (WordGroup(word) == 0) {
        index.problems.push_back("verse " + verse.key + ": '" + std::string(word) +
                                 "' starts with no letter");
        continue;
      }
      // Forms are keyed by their exact bytes, vowel marks included, so each vowelled variant
      // becomes its own entry.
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
    // A form used more often gets only its count and no verse map.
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

}  // namespace qalamora::data
