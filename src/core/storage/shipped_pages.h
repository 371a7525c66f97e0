#pragma once
// The pages shipped in the program folder that windows show or print with,
// as full paths, so no window names a file.
#include <string>

namespace qalamora {

class ProgramFolder;

// The page every print and PDF is laid out in.
std::string PrintTemplatePath(const ProgramFolder& folder);
// The Arabic keyboard of the keyboard search.
std::string KeyboardPagePath(const ProgramFolder& folder);
// The lookup box's table of what may be typed.
std::string LookupTablePagePath(const ProgramFolder& folder);

}  // namespace qalamora
