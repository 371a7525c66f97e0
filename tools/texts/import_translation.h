#pragma once
// qalamora-data import-translation ROOT FILE --name ID --title "..." [--lang xx] [--dir rtl|ltr]
//
// Imports a translation in the common "surah|verse|text" UTF-8 format (lines
// starting with "#" are notes, such as the translator's licence, and are kept
// in trn.ini). The text is written in Windows-1256 when every character has a
// byte there, else as UTF-8 that the program shows alone ("multi" "0").
// A malformed file is refused with the line at fault, and then nothing in the
// program folder changes.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora::data {

struct ParsedTranslation {
  std::vector<std::string> verses;  // UTF-8 by verse ordinal; empty = not in the file
  int count = 0;
  std::string notes;  // the "#" lines, joined
};

// False with a message naming the line when the file is malformed.
bool ParseTranslationFile(std::string_view bytes, const std::string& fileName,
                          ParsedTranslation& out, std::string& error);

struct ImportOptions {
  std::string name, title, lang = "en", dir;  // dir empty: by language
};

// 0 on success; on any failure nothing below `root` has changed.
int ImportTranslation(const std::string& root, const std::string& file,
                      const ImportOptions& options, std::ostream& log, std::ostream& err);

// The command line after "import-translation".
int RunImportTranslation(const std::vector<std::string>& args, std::ostream& log,
                         std::ostream& err);

}  // namespace qalamora::data
