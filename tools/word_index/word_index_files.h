#pragma once
// The word index as the reader's INI files hold it, below "\data\mujam\".
#include <string>
#include <vector>

#include "word_index/word_index.h"

namespace qalamora::data {

inline constexpr const char* kWordListFile = "\\data\\mujam\\mujamtext.ini";
inline constexpr const char* kWordHeadingFile = "\\data\\mujam\\mujamtextt.ini";
inline constexpr const char* kWordMapFile = "\\data\\mujam\\maps.ini";
inline constexpr const char* kSurahNameFile = "/data/mujam/chaps.ini";
inline constexpr const char* kWordMapSection = "pos";
inline constexpr const char* kSurahNameSection = "surah";

// Whole-file contents (CRLF lines), in the order the index gives.
struct WordIndexFileTexts {
  std::string wordList;     // [group] key=listed form, one section for each of the 32 groups
  std::string wordHeading;  // [group] key=highlight form
  std::string wordMap;      // [pos] key=verse references
};

WordIndexFileTexts FormatWordIndex(const WordIndex& index);

// [surah] 1=name ... from the names of surah 1 onwards (Windows-1256).
std::string FormatSurahNames(const std::vector<std::string>& names);

}  // namespace qalamora::data
