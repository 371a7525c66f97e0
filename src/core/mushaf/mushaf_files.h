#pragma once
// The Mushaf's files in the program folder, written by the data build.
//   "/data/mushaf/layout.ini": sections "page" (1..604), "juz" (1..30), "quarter" (1..240) and
//   "sajdah" (1..15), each key valued with the verse key where it starts or that it names; section
//   "surah" (1..114) with each surah's Arabic name (UTF-8).
//   "/data/mushaf/text.ini": the Uthmani text in UTF-8, section = surah, key = verse key.
//   "/fonts/" + kMushafFontName: the font the text was made for.
// Their paths are named in storage/data_files.h; the counts the layout holds are here.
#include "storage/data_files.h"

namespace qalamora {

inline constexpr int kMushafPageCount = 604;
inline constexpr int kJuzCount = 30;
inline constexpr int kQuarterCount = 240;
inline constexpr int kSajdahCount = 15;

}  // namespace qalamora
