/*
 * Reads the verse text catalogue INI in the program folder. Its section names are the texts, in
 * file order. OfferedTexts keeps only sections whose "avail" value is exactly "1". ChoiceName
 * builds the name the choice dialogs show from "listname" and "fromcd".
 */
#include "quran/text_catalogue.h"

#include "storage/folder_ini.h"
#include "storage/program_folder.h"

namespace qalamora {

std::vector<std::string> CatalogueTexts(const ProgramFolder& folder) {
  return IniSections(folder, kCatalogueFile);
}

std::string CatalogueValue(const ProgramFolder& folder, std::string_view text,
                           std::string_view key) {
  return ReadIniValue(folder, kCatalogueFile, text, key);
}

std::vector<std::string> OfferedTexts(const ProgramFolder& folder) {
  std::vector<std::string> offered;
  // Any "avail" value other than "1", including a missing one, leaves the text out. The names are
  // moved out of the temporary list, which is not used again.
  for (std::string& text : CatalogueTexts(folder))
    if (CatalogueValue(folder, text, "avail") == "1") offered.push_back(std::move(text));
  return offered;
}

std::string ChoiceName(const ProgramFolder& folder, std::string_view text) {
  std::string name = CatalogueValue(folder, text, "listname");
  // The suffix is added only for the exact value "1". A missing "listname" gives " (Requires CD)"
  // alone.
  if (CatalogueValue(folder, text, "fromcd") == "1") name += " (Requires CD)";
  return name;
}

}  // namespace qalamora
