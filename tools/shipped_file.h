#pragma once
// Writing the program folder's shipped files: a file is replaced only when its
// content changes, so a second build leaves every file (and its time) alone.
#include <string>

namespace qalamora::data {

enum class WriteResult { kUnchanged, kWritten, kFailed };

// `programPath` is root + relative path; folders are created as needed. The
// write is atomic and goes through the shared INI store, so later reads in
// this process see the new content.
WriteResult WriteIfChanged(const std::string& programPath, std::string bytes);

}  // namespace qalamora::data
