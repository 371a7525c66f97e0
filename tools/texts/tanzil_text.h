#pragma once
// The Tanzil Arabic texts as the program keeps them: without the superscript
// alef and the Quranic pause and annotation signs, which Windows-1256 cannot
// hold, as Tanzil's own download options (superscript alif off, pause marks
// off) give them. Every other character stays exactly as the source has it.
#include <string>
#include <string_view>

namespace qalamora::data {

// What cleaning removed or changed, added up over the verses.
struct TanzilCleaning {
  long superscriptAlef = 0, tatweel = 0, signs = 0, noBreakSpaces = 0;
};

// Removes U+0670 (with a tatweel that only carries it) and U+06D6..U+06ED,
// turns no-break spaces into spaces, collapses runs of spaces and trims.
std::u32string CleanTanzilVerse(std::u32string_view verse, TanzilCleaning& counts);

// One line for trn.ini.
std::string DescribeCleaning(const TanzilCleaning& counts);

}  // namespace qalamora::data
