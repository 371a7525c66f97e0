#pragma once
// Helpers shared by the hadith library tests.
#include <map>
#include <sstream>
#include <string>

#include "common/data_context.h"

namespace qalamora::test {

// Every file below a folder with its bytes and modification time, to prove
// that an operation changed nothing.
std::map<std::string, std::string> Snapshot(const std::string& root);

// A context for running build steps on a test folder with the repository's sources.
struct StepContext {
  std::ostringstream log, err;
  data::DataContext context(const std::string& root) {
    return data::DataContext{root, std::string(QALAMORA_SOURCE_DIR) + "/node_modules",
                             std::string(QALAMORA_SOURCE_DIR) + "/tools", log, err};
  }
};

// Windows-1256 bytes of UTF-8 test text.
std::string Cp(const std::string& utf8);

}  // namespace qalamora::test
