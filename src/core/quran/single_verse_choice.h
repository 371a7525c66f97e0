#pragma once
// The single-verse text window's choice of text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

class ProgramFolder;

// The window's list: the choice name of every offered text, in catalogue order.
std::vector<std::string> SingleVerseTextList(const ProgramFolder& folder);

// The catalogue section of a chosen list item; nullopt when none matches.
std::optional<std::string> FindChosenText(const ProgramFolder& folder, std::string_view item);

// The window's frame caption: "Ayat 255 Surah al-Baqarah with " + item.
std::string SingleVerseCaption(std::string_view key, std::string_view item);

}  // namespace qalamora
