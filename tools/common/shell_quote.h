#pragma once
// A word for the shell: the build steps run node on paths of any spelling.
#include <string>

namespace qalamora::data {

// The text in single quotes, each single quote in it written as '\''.
std::string ShellQuote(const std::string& text);

}  // namespace qalamora::data
