#include "quran/text_catalogue.h"

#include "storage/cinifile.h"
#include "storage/program_folder.h"

namespace qalamora {

std::vector<std::string> CatalogueTexts(const ProgramFolder& folder) {
  cInifile ini;
  ini.path = folder.Path(kTextCatalogue);
  std::vector<std::string> names;
  int count = 0;
  ini.EnumerateAllSections(names, count);
  if (!names.empty()) names.erase(names.begin());  // the list is numbered from 1
  return names;
}

std::string CatalogueValue(const ProgramFolder& folder, std::string_view text,
                           std::string_view key) {
  return folder.ReadIniValue(kTextCatalogue, text, key);
}

std::vector<std::string> OfferedTexts(const ProgramFolder& folder) {
  std::vector<std::string> offered;
  for (std::string& text : CatalogueTexts(folder))
    if (CatalogueValue(folder, text, "avail") == "1") offered.push_back(std::move(text));
  return offered;
}

std::string ChoiceName(const ProgramFolder& folder, std::string_view text) {
  std::string name = CatalogueValue(folder, text, "listname");
  if (CatalogueValue(folder, text, "fromcd") == "1") name += " (Requires CD)";
  return name;
}

}  // namespace qalamora
