#pragma once
// Reading the parts of one lookup element: the verse or hadith numbers and the
// surah or book part after the first ":".
#include <string>
#include <string_view>

namespace qalamora {

// Numbers of the language are 16-bit: nothing above this is a verse or hadith.
inline constexpr int kLargestLookupNumber = 32767;

enum class LookupNumberFault { kNone, kNotWhole, kTooLarge };

struct LookupNumber {
  int value = 0;
  LookupNumberFault fault = LookupNumberFault::kNone;
};

// Decimal digits with spaces around them, as typed. An empty or blank text, a
// sign, a fraction or any other character is kNotWhole; a value above
// kLargestLookupNumber is kTooLarge (never wrapped or rounded).
LookupNumber ReadLookupNumber(std::string_view text);

// The surah part as the keys and messages use it: a number is written as its
// plain decimal (" 02" -> "2"); a name becomes the decimal of the surah
// MatchSurahName finds ("0" when none); a blank part and a number that is not
// whole stay as typed and name no surah.
std::string ResolveLookupSurah(std::string_view part);

// The book part: a whole number (blanks around it allowed) as its plain
// decimal, anything else as typed.
std::string ResolveLookupBook(std::string_view part);
// Whether a resolved book part can name a section of the book list; other
// texts name no book, whatever the file holds.
bool IsBookNumber(std::string_view resolved);

// Verses of the surah part resolved above; 0 when it names no surah.
int LookupSurahVerseCount(std::string_view resolved);

}  // namespace qalamora
