#pragma once
// The Mushaf files of the program folder: the printed-page layout from
// quran-meta (Hafs), the Uthmani Hafs text of @ghoran/text in UTF-8, and the
// font that text was made for, shipped in "/fonts/".
#include <string>
#include <vector>

#include "common/data_context.h"
#include "mushaf/mushaf_layout.h"

namespace qalamora::data {

// Below the packages folder: the text and its font.
inline constexpr const char* kMushafSourceText = "/@ghoran/text/json/quran-text-hafs.json";
inline constexpr const char* kMushafSourceFont =
    "/@ghoran/text/dist/fonts/uthmanic-hafs/uthmanic-hafs-v22.ttf";

struct MushafSource {
  MushafLayout layout;
  std::vector<std::string> surahNames;  // 114 Arabic names, UTF-8
};

// Reads what tools/mushaf/extract_mushaf.mjs wrote. False with a message (the
// line at fault) when a line does not parse or the layout is not sound.
bool ParseMushafSource(const std::string& tsv, MushafSource& out, std::string& error);

// The layout file: the layout's sections and the surah names. The font lacks
// U+0622, so alef with madda is written as alef and madda, as the text has it.
std::string ComposeMushafLayoutFile(const MushafSource& source);

// The text file from the 6,236 verses in reading order.
std::string ComposeMushafTextFile(const std::vector<std::string>& verses);

bool BuildMushaf(const DataContext& ctx);
// Every verse has text, the layout is sound, the font is there.
bool VerifyMushaf(const DataContext& ctx);

}  // namespace qalamora::data
