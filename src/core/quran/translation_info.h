#pragma once
// The translation information file "\data\trn.ini": for each text (and font)
// shipped, where it came from, its licence and what was changed. The About
// window lists it.
#include <string>
#include <utility>
#include <vector>

namespace qalamora {

class ProgramFolder;

struct TextSource {
  std::string section;
  // Every key and value of the section in file order, "name" included.
  std::vector<std::pair<std::string, std::string>> entries;
};

// The file's sections in file order; empty when there is no such file.
std::vector<TextSource> TextSources(const ProgramFolder& folder);

}  // namespace qalamora
