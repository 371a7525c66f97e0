/*
 * Each function joins a fixed file name with the program folder through ProgramFolder::Path,
 * without reading or checking the file.
 */
#include "storage/shipped_pages.h"

#include "storage/program_folder.h"

namespace qalamora {

std::string PrintTemplatePath(const ProgramFolder& folder) {
  return folder.Path(kPrintTemplateFile);
}

std::string KeyboardPagePath(const ProgramFolder& folder) { return folder.Path(kKeyboardPage); }

std::string LookupTablePagePath(const ProgramFolder& folder) {
  return folder.Path(kLookupTablePage);
}

}  // namespace qalamora
