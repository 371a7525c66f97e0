#pragma once
// INI values of the files below a program folder, by the path data_files.h
// names for each file. Reads and writes go through cInifile, so the reader's
// folder overlay and the file locks apply as they do everywhere else.
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

class ProgramFolder;

// "" when the file, section or key is missing.
std::string ReadIniValue(const ProgramFolder& folder, std::string_view relative,
                         std::string_view section, std::string_view key);
// False when the file cannot be written.
bool WriteIniValue(const ProgramFolder& folder, std::string_view relative, std::string_view section,
                   std::string_view key, std::string_view value);
// Key names of a section, and section names of a file, in file order.
std::vector<std::string> IniKeys(const ProgramFolder& folder, std::string_view relative,
                                 std::string_view section);
std::vector<std::string> IniSections(const ProgramFolder& folder, std::string_view relative);
// Exact, case-sensitive comparison against the section's key names.
bool IniKeyExists(const ProgramFolder& folder, std::string_view relative, std::string_view section,
                  std::string_view key);

}  // namespace qalamora
