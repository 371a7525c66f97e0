/*
 * Lists a section's key names by pointing a cInifile at the file's path and section and calling
 * EnumerateCurrentSection. The count that call fills is discarded.
 */
#include "section_keys.h"

#include "storage/cinifile.h"
#include "storage/program_folder.h"

namespace qalamora::bench {

std::vector<std::string> Keys(const ProgramFolder& folder, const std::string& file,
                              const std::string& section) {
  cInifile ini;
  ini.path = folder.Path(file);
  ini.Section = section;
  std::vector<std::string> names;
  int count = 0;
  ini.EnumerateCurrentSection(names, count);
  return names;
}

}  // namespace qalamora::bench
