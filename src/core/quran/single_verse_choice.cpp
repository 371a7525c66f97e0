#include "quran/single_verse_choice.h"

#include "quran/surah_table.h"
#include "quran/text_catalogue.h"

namespace qalamora {

std::vector<std::string> SingleVerseTextList(const ProgramFolder& folder) {
  std::vector<std::string> items;
  for (const std::string& text : OfferedTexts(folder)) items.push_back(ChoiceName(folder, text));
  return items;
}

std::optional<std::string> FindChosenText(const ProgramFolder& folder, std::string_view item) {
  // Compared with the name as listed, so a text from the CD (listed with
  // " (Requires CD)") is found too.
  for (std::string& text : OfferedTexts(folder))
    if (ChoiceName(folder, text) == item) return std::move(text);
  return std::nullopt;
}

std::string SingleVerseCaption(std::string_view key, std::string_view item) {
  return TranslateKey(key, 1, "Ayat", "Surah") + " with " + std::string(item);
}

}  // namespace qalamora
