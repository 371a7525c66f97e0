#pragma once
// The Arabic keyboard search and the translation search: one loop over every
// verse of the chosen surahs in the chosen texts, in the order given. The
// windows bind it to their lists; qalamora-cli prints its rows.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

class ProgramFolder;

// A text node of a search window: key = text id, text = what the list shows.
struct SearchText {
  std::string id, name;
  bool utf8 = false;  // the catalogue's charset is UTF-8, not Windows-1256
};

// The Arabic search window's texts: sections with avail "1" and lang "ar",
// except the verse pictures, in catalogue order, named by `listname`.
std::vector<SearchText> ArabicSearchTexts(const ProgramFolder& folder);
// The translation search window's texts: avail "1", every language, except the
// verse pictures; an Arabic text's name ends in " (Arabic)".
std::vector<SearchText> TranslationSearchTexts(const ProgramFolder& folder);
// The catalogue names the text's charset UTF-8.
bool IsUtf8Text(const ProgramFolder& folder, std::string_view id);

struct VerseSearchScope {
  std::vector<SearchText> texts;  // the checked text nodes, in list order
  std::vector<int> surahs;        // the checked surah numbers, in list order
  bool letterVariants = false;
};

// One result row, valid during the hit callback only (the loop allocates
// nothing per hit; the window copies what it keeps).
struct VerseHit {
  std::string_view textId;
  int surah = 0, verse = 0;
  std::string_view surahName;  // the "Surah" column
  std::string_view textName;   // the "Translation" column
  std::string_view text;       // the "Text" column: the verse as read, marks and all
  bool utf8 = false;           // `text` is UTF-8, not Windows-1256

  // The row key: text id + "#" + verse + "_" + surah.
  std::string Key() const;
};

struct VerseProgress {
  int verse = 0, surah = 0;
  const SearchText* text = nullptr;
};

// 64 bits: a one-letter query over several texts passes 32,767 hits easily.
struct SearchOutcome {
  int64_t count = 0;
  bool stopped = false;  // a stop check saw the flag and ended the search
  // It was seen inside the innermost loop, where the windows show
  // "Search ended by user." (at an outer check they end without it).
  bool endedByUser = false;
};

// Runs the search for `utf8Query` (Unicode, as typed), each text searched in
// its own charset (text_matcher.h). `stop` is tested before each text, surah and verse (the
// window sets it from the yield hook); YieldToUi runs before each verse and
// once more in the match test; `progress` (may be empty) is called before each
// verse; `onHit` gets each row and the count so far. Verses are read as
// ProgramFolder::ReadFile reads them, a surah's entries in one store access.
SearchOutcome SearchVerses(const ProgramFolder& folder, std::string_view utf8Query,
                           const VerseSearchScope& scope, const bool& stop,
                           const std::function<void(const VerseHit&, int64_t count)>& onHit,
                           const std::function<void(const VerseProgress&)>& progress = {});

// Panel 1 while searching: "Searching on " + verse + " of " + surah node text +
// " of " + text name.
std::string VerseProgressText(const VerseProgress& progress);
// The surah node text of the search windows: number + " - " + name.
std::string SurahScopeText(int surah);

// The translation search's lookup element of a hit: verse + ":" + surah + ";".
std::string VerseLookupElement(const VerseHit& hit);

}  // namespace qalamora
