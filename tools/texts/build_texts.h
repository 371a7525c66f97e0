#pragma once
// Build steps for the verse texts, translations, catalogue, translation notes,
// juz table and settings file of the program folder.
#include <ostream>
#include <string>

#include "common/data_context.h"

namespace qalamora::data {

// Writes every shipped text file, the catalogue, the translation notes and the
// juz table from a folder of extracted TSV files (tools/texts/extract.mjs).
// Files whose content is unchanged are left alone; the reader's choice of
// texts and imported texts in the catalogue and notes are kept.
bool BuildTexts(const std::string& extractDir, const std::string& root, std::ostream& log,
                std::ostream& err);

// Runs the extraction with node into a scratch folder, then BuildTexts.
// Skipped when the stamp says the packages, the script and this tool are the
// ones the folder was built with and every output is there.
bool StepVerseTexts(const DataContext& ctx);

// "\data\texture.ini": created when missing, else completed with missing keys.
bool StepSettingsFile(const DataContext& ctx);

}  // namespace qalamora::data
