#pragma once
// The detailed verse window's page for a verse search hit: the verse of one
// text with every exact occurrence of the query highlighted.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

inline constexpr std::string_view kDetailedVersePage = "muj4.htm";

struct DetailedVerse {
  std::string html;
  // verse + ":" + surah, what "&Load in Verse Board" recalls.
  std::string verseReference;
};

// `reference` is the part of a row key after "#": verse + "_" + surah. The
// highlight is case-sensitive and takes the marks as they stand, so a hit the
// match test found across vowel marks shows without one.
DetailedVerse BuildDetailedVersePage(const ProgramFolder& folder, std::string_view reference,
                                     std::string_view query, std::string_view textId);

}  // namespace qalamora
