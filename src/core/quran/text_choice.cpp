/*
 * Turns the catalogue into check-box nodes for the translation dialog and writes the reader's
 * choice back. LoadTrn reads the offered texts with their "inuse" marks. SaveTrn writes "inuse"
 * for every node, then the picture and count settings.
 */
#include "quran/text_choice.h"

#include <algorithm>

#include "quran/text_catalogue.h"
#include "quran/verse_key.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {

std::vector<TextChoice> LoadTrn(const ProgramFolder& folder) {
  std::vector<TextChoice> nodes;
  // Node order follows the catalogue's section order, and SaveTrn writes the nodes back in that
  // order.
  for (std::string& text : OfferedTexts(folder)) {
    const bool inUse = CatalogueValue(folder, text, "inuse") == "1";
    std::string name = ChoiceName(folder, text);
    nodes.push_back({std::move(text), std::move(name), inUse});
  }
  return nodes;
}

TextChoiceSaved SaveTrn(const ProgramFolder& folder, const std::vector<TextChoice>& nodes,
                        std::string_view currentKey) {
  // A page without any text is blank: the reader is asked to choose instead.
  if (std::none_of(nodes.begin(), nodes.end(), [](const TextChoice& n) { return n.checked; }))
    return {false, kNoTextChosen, {}};
  bool written = true;
  int count = 0;
  bool picture = false;
  for (const TextChoice& node : nodes) {
    // Unchecked nodes are written too, as "0", so a text the reader cleared stops being in use.
    // The &= still runs each later write after one fails.
    written &= WriteIniValue(folder, kCatalogueFile, node.key, "inuse", node.checked ? "1" : "0");
    if (!node.checked) continue;
    ++count;
    // The picture pseudo-text still counts in the total: choosing only the picture gives "1" for
    // both settings.
    picture |= node.key == kPictureText;
  }
  written &= WriteSetting(folder, Setting::kPngInUse, picture ? "1" : "0");
  written &= WriteSetting(folder, Setting::kTrnSelected, std::to_string(count));
  // A failed write still returns the recall reference, so the current verse can be shown again
  // either way.
  if (!written)
    return {false,
            {"Your selection could not be saved.", "Multi-Translation", NoticeIcon::Critical},
            KeyToReference(currentKey)};
  return {true,
          {"Your selection has been saved.", "Multi-Translation", NoticeIcon::Information},
          KeyToReference(currentKey)};
}

}  // namespace qalamora
