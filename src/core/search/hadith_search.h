#pragma once
// The hadith search, single-book and merged: every hadith of the chosen
// chapters (kitabs), bab by bab in the kitab file's order, tested on the part
// of its text the reader chose.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/verse_search.h"

namespace qalamora {

class ProgramFolder;

// "E&ntire Hadith Text", "&Matan Hadith", "Sana&d and Tahqiq".
enum class HadithPart { Entire, Matan, Sanad };

// One chapter to search: a kitab entry of a book and the title the "Chapter"
// column shows.
struct HadithChapter {
  std::string book, kitabEntry, title;
};

// The single-book chapter list: every section of the book's kitab file, titled
// by GetHadithKitabName.
std::vector<HadithChapter> BookChapters(const ProgramFolder& folder, std::string_view book);
// A "Selected Chapters" node <book>_<kitab entry>, titled by its `kitab` value.
HadithChapter MergedChapter(const ProgramFolder& folder, std::string_view chapterKey);

struct HadithSearchScope {
  std::vector<HadithChapter> chapters;  // checked (single) or all selected (merged), in order
  HadithPart part = HadithPart::Entire;
  bool merged = false;  // only changes the progress text
};

// One result row; key = the hadith key <book>_<entry>.
struct HadithHit {
  std::string key, book, entry;
  std::string hadno;    // the "Page No." column
  std::string kitab;    // the "Kitab" column: the book's title in config.ini
  std::string chapter;  // the "Chapter" column
  std::string text;     // the "Text" column: the searched part
};

// Stopping is checked before each chapter and each bab; YieldToUi runs once per
// hadith in the match test. `progress` (may be empty) gets panel 1's text
// before each hadith is tested.
SearchOutcome SearchHadith(const ProgramFolder& folder, std::string_view query,
                           const HadithSearchScope& scope, const bool& stop,
                           const std::function<void(const HadithHit&, int64_t count)>& onHit,
                           const std::function<void(const std::string&)>& progress = {});

// The searched text of a hadith display text: markers "#SANAD#", "#MATAN#",
// "#NOTAS#" become "###"; Entire is that whole text, Matan its third part,
// Sanad the second and fourth parts joined by a space. A blank text gives "".
std::string HadithSearchedText(std::string_view displayText, HadithPart part);

// The hadith search's lookup element of a hit: "*" + entry + ":" + book + ";".
std::string HadithLookupElement(const HadithHit& hit);

}  // namespace qalamora
