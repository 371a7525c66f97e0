#pragma once
// The commands of qalamora-cli. Each writes the program's own bytes to `out`
// and returns the exit status; messages for the reader go to `err`.
#include <ostream>
#include <string>
#include <vector>

namespace qalamora::cli {

int Run(const std::string& root, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err);

}  // namespace qalamora::cli
