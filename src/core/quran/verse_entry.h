#pragma once
// One verse's entry in one verse text or translation, as every page and every
// search reads it: the INI value with "/" and "\" removed; for an empty value
// the text's fallback entry file; failing both, a fixed error paragraph, so an
// entry is never empty.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

inline constexpr std::string_view kEntryReadError =
    "<p dir=ltr><font size=2>This software experienced an error while reading the entry, as a "
    "result, it "
    "returned an empty value. The data is null/empty. </font></p>";

// Key `key` of section `section` in "/data/translation/" + name + ".ini".
std::string ReadFile(const ProgramFolder& folder, std::string_view key, std::string_view name,
                     std::string_view section);

// What an empty entry reads as: "/data/recv/" + name + "/_" + key + ".s", else the error paragraph.
std::string EmptyEntryText(const ProgramFolder& folder, std::string_view key,
                           std::string_view name);

// A value as an entry shows it: without "/" and "\".
std::string WithoutSlashes(std::string_view value);

}  // namespace qalamora
