#pragma once
// Checks of a built folder's verse texts, catalogue and juz table.
#include <string>
#include <vector>

#include "common/data_context.h"
#include "storage/ini_document.h"

namespace qalamora::data {

// What is wrong with one verse text file: it must hold the 114 surah sections,
// each with exactly the verse keys of its surah, none of them empty.
std::vector<std::string> CheckTextFile(const IniDocument& file);

// The catalogue (every key in every section, the picture first) and the text
// file of every text in it that is not read from the CD.
std::vector<std::string> CheckCatalogueAndTexts(const std::string& root);

// The juz table: keys "1".."N" in order, every verse in exactly one stretch.
std::vector<std::string> CheckJuzFile(const std::string& root);

bool StepCheckTexts(const DataContext& ctx);
bool StepCheckJuz(const DataContext& ctx);

}  // namespace qalamora::data
