/*
 * Finds the words of the mujam word index that contain a typed Arabic word. The typed text is
 * checked first, then split into letter units that carry their vowel marks. Every word of every
 * letter group is split the same way and kept when the typed units occur in a row within it. Hits
 * are grouped by their bare spelling in the order first met, and the spelling that was typed is
 * moved to the front.
 */
#include "wordindex/kalimah_search.h"

#include <algorithm>
#include <unordered_map>

#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/windows1256.h"
#include "wordindex/word_groups.h"
#include "wordindex/word_index_files.h"

namespace qalamora {
namespace {

constexpr std::string_view kTitle = "Search Kalimah";
constexpr unsigned char kTatweel = 0xDC;

// A letter and the vowel marks written on it.
struct Unit {
  unsigned char letter = 0;
  std::string marks;
};

// Tatweel is skipped, each mark goes to the letter before it, and marks before the first letter
// are dropped. A letter with fatha and shadda is one unit holding both.
std::vector<Unit> Units(std::string_view text) {
  std::vector<Unit> units;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == kTatweel) continue;
    if (IsArabicVowelMark(byte)) {
      if (!units.empty()) units.back().marks += c;
    } else {
      units.push_back({byte, ""});
    }
  }
  return units;
}

// The text often leaves a letter bare where a reader writes its vowel (the
// fatha before an alif): a bare letter takes any mark typed on it.
bool HoldsMarks(const std::string& word, const std::string& typed) {
  // The typed marks need not appear in the word's order, and the word may carry extra marks.
  if (word.empty()) return true;
  for (const char mark : typed)
    if (word.find(mark) == std::string::npos) return false;
  return true;
}

// The typed units stand, one after another, somewhere in the word.
bool Matches(const std::vector<Unit>& word, const std::vector<Unit>& typed) {
  if (typed.size() > word.size()) return false;
  // Tries each start where the typed units still fit; a query of n units in a word of m units has
  // m - n + 1 starts.
  for (size_t start = 0; start + typed.size() <= word.size(); ++start) {
    size_t i = 0;
    while (i < typed.size() && word[start + i].letter == typed[i].letter &&
           HoldsMarks(word[start + i].marks, typed[i].marks))
      ++i;
    if (i == typed.size()) return true;
  }
  return false;
}

std::string Bare(const std::vector<Unit>& units) {
  std::string bare;
  for (const Unit& unit : units) bare += static_cast<char>(unit.letter);
  return bare;
}

bool IsArabicLetter(unsigned char byte) {
  const char32_t cp = Windows1256ToUnicode(byte);
  // Code points U+0621 to U+06FF count as letters, except U+0640 and the vowel-mark bytes.
  return cp >= 0x0621 && cp <= 0x06FF && cp != 0x0640 && !IsArabicVowelMark(byte);
}

// The checks run in order: empty text, then any byte that is neither a letter, a mark nor tatweel,
// then no letter at all. The first check that fails gives its notice.
std::optional<Notice> TypedProblem(std::string_view typed) {
  if (typed.empty())
    return Notice{"Please type an Arabic word to search for.", std::string(kTitle),
                  NoticeIcon::Information};
  bool letter = false;
  for (const char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsArabicLetter(byte)) {
      letter = true;
    } else if (!IsArabicVowelMark(byte) && byte != kTatweel) {
      return Notice{
          "Please type one Arabic word: letters, with or without vowel marks, and no "
          "space or other character.",
          std::string(kTitle), NoticeIcon::Exclamation};
    }
  }
  if (!letter)
    return Notice{"Please type the letters of the word, not its vowel marks alone.",
                  std::string(kTitle), NoticeIcon::Exclamation};
  return std::nullopt;
}

}  // namespace

KalimahResult SearchKalimah(const ProgramFolder& folder, std::string_view typed) {
  KalimahResult result;
  // A refused query returns before the index is read.
  if ((result.refused = TypedProblem(typed))) return result;
  const std::vector<Unit> query = Units(typed);
  const std::string bareQuery = Bare(query);
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kMujamWordFile);
  std::unordered_map<std::string, size_t> spelling;  // bare form -> index in the result
  for (const WordGroup& group : MujamLetter()) {
    const std::string section = std::to_string(group.number);
    for (const std::string& key : store.keys(path, section)) {
      std::string word = store.value(path, section, key).value_or("");
      const std::vector<Unit> units = Units(word);
      if (!Matches(units, query)) continue;
      std::string bare = Bare(units);
      // The first word of a spelling records that spelling's index in result.spellings, and later
      // words join the same group.
      auto [at, added] = spelling.try_emplace(bare, result.spellings.size());
      if (added) result.spellings.push_back({std::move(bare), {}});
      // Each hit is named "key@section", so the same key in two groups stays distinct.
      result.spellings[at->second].words.push_back({key + "@" + section, std::move(word)});
      ++result.words;
    }
  }
  // The spelling typed, when the index has it, comes first.
  if (const auto typedSpelling = spelling.find(bareQuery);
      typedSpelling != spelling.end() && typedSpelling->second != 0) {
    auto first = result.spellings.begin() + static_cast<long>(typedSpelling->second);
    std::rotate(result.spellings.begin(), first, first + 1);
  }
  return result;
}

}  // namespace qalamora
