#pragma once
// The single-verse page: one verse in one chosen text, written as "wow2.htm"
// and shown in the single-verse text window.
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;

inline constexpr std::string_view kSingleVersePageFile = "wow2.htm";

// The page of verse `key` in `text` (a catalogue section). It declares the
// text's own charset when the catalogue gives one, else windows-1256.
std::string BuildSingleVersePage(const ProgramFolder& folder, std::string_view key,
                                 std::string_view text);

// viewVersEZ: builds the page and shows it as "wow2.htm" in `view`.
void viewVersEZ(const ProgramFolder& folder, std::string_view key, std::string_view text,
                HtmlView& view);

}  // namespace qalamora
