#pragma once
// A value that may run over several lines, kept on one INI line: "\n", "\r",
// "\0" and "\\" stand for line feed, carriage return, NUL and backslash.
// Notes and hadith corrections store their text this way.
#include <string>
#include <string_view>

namespace qalamora {

std::string EncodeMultilineValue(std::string_view text);
std::string DecodeMultilineValue(std::string_view value);

}  // namespace qalamora
