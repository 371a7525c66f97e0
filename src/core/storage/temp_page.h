#pragma once
// Generated pages: every page is a file in the program's "temp" folder (or the
// reader's page folder, see ProgramFolder::TempFolder), named by its role and
// overwritten each time.
#include <string_view>

namespace qalamora {

class ProgramFolder;

inline constexpr std::string_view kTempPageError =
    "Sorry, this software experienced an error while trying to create and read temporary files. "
    "Please make "
    "sure you have privilages to read and write on tis system.";

// Writes the page bytes (backslashes removed) into the temp folder, creating
// the folder when it is missing. False when either argument is empty or the
// file cannot be written.
bool WriteTempFile(const ProgramFolder& folder, std::string_view content, std::string_view name);

}  // namespace qalamora
