#pragma once
// The word index's files below the program folder, written as the program writes them.
#include <string_view>

#include "storage/data_files.h"

namespace qalamora {

inline constexpr std::string_view kWordListPageFile = "muj1.htm";
inline constexpr std::string_view kVerseListPageFile = "muj2.htm";

// What the word verse view shows before any word is chosen.
inline constexpr std::string_view kMujamStartText =
    "<p><font size='5' face='Arial'>Al-Quran Words Index (Kalimora)</font></p><p><font "
    "face='Arial'>Al-Quran Words Index or Kalimora is an added function to Qalamora. To start "
    "using this application, simply select a word group in order to list out all available word "
    "in the group. This Mu'jam consist of more than 18,000 Arabic words indexed from Al-Quran "
    "verses.</font></p>";

}  // namespace qalamora
