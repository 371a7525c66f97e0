#pragma once
// Where the program folder is, seen from the folder of the running executable.
#include <string>

namespace qalamora {

// The executable's own folder when it holds a data folder (a build tree, a
// portable copy); otherwise the shipped folder of an installed program, beside
// the executables' folder under share, when that holds one; otherwise the
// executable's folder as it is.
std::string FindProgramRoot(const std::string& executableFolder);

}  // namespace qalamora
