#pragma once
// What every step of qalamora-data works with.
#include <ostream>
#include <string>

namespace qalamora::data {

struct DataContext {
  std::string root;      // the program folder being built or checked
  std::string packages;  // node_modules folder holding the pinned data packages
  std::string source;  // the repository's tools/ folder (fixed pages, help, demonstration library)
  std::ostream& log;   // progress for the reader of the terminal
  std::ostream& err;   // what went wrong
};

// A build step writes its part of the program folder; a check reports problems
// to ctx.err. Both return false on failure.
using DataStep = bool (*)(const DataContext& ctx);

}  // namespace qalamora::data
