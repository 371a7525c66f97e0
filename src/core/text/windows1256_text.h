#pragma once
// UTF-8 source text into the program's code page, for data we write ourselves.
#include <optional>
#include <string>
#include <string_view>

namespace qalamora {

struct Windows1256Text {
  std::optional<std::string> bytes;  // nullopt when a character has no Windows-1256 byte
  char32_t missing = 0;              // the first such character
};

// Exact conversion of well-formed UTF-8.
Windows1256Text ToWindows1256(std::string_view utf8);

// For HTML-ready text: a character the code page lacks becomes a numeric
// character reference, which every page shows as that character.
std::string ToWindows1256Html(std::string_view utf8);

// "U+FDFA" for messages.
std::string CodePointName(char32_t cp);

}  // namespace qalamora
