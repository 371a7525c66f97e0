#pragma once
// The word index as the program's INI files hold it, below "\data\mujam\".
#include <string>
#include <vector>

#include "wordindex/word_index_build.h"

namespace qalamora {

// Whole-file contents (CRLF lines), in the order the index gives.
struct WordIndexFileTexts {
  std::string wordList;     // [group] key=listed form, one section for each of the 32 groups
  std::string wordHeading;  // [group] key=highlight form
  std::string wordMap;      // [pos] key=verse references
};

WordIndexFileTexts FormatWordIndex(const WordIndex& index);

// [surah] 1=name ... from the names of surah 1 onwards (Windows-1256).
std::string FormatSurahNames(const std::vector<std::string>& names);

}  // namespace qalamora
