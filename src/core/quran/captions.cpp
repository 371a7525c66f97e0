/*
 * Builds the caption strings for the main window, the verse frame, the hadith start and the
 * navigation label from a verse key or a tree. Window captions put the product name from the
 * software info before the frame text; verse descriptions come from TranslateKey.
 */
#include "quran/captions.h"

#include "quran/surah_table.h"
#include "storage/software_info.h"

namespace qalamora {

std::string VerseFrameCaption(std::string_view key) {
  return "  " + TranslateKey(key, 2, "", "Surah") + "  ";
}

std::string MainWindowCaption(std::string_view frameCaption) {
  return GetSoftwareInfo("softwarename") + " - " + std::string(frameCaption);
}

SoftwareCaption QuranSoftwareCaption(std::string_view key) {
  // The prefix here carries a trailing blank, unlike the one VerseFrameCaption passes, and this
  // frame text has no padding blanks.
  const std::string description = TranslateKey(key, 2, "", "Surah ");
  return {MainWindowCaption(description), description};
}

std::string HadithStartCaption(std::string_view cabhead) {
  return GetSoftwareInfo("softwarename") + " - " + std::string(cabhead);
}

std::string NavigationLabel(const std::vector<TreeNodeData>& tree, std::string_view key) {
  auto find = [&tree](std::string_view wanted) -> const TreeNodeData* {
    for (const TreeNodeData& node : tree)
      if (node.key == wanted) return &node;
    return nullptr;
  };
  std::string path;
  // The path is built from the leaf up, each parent's text put in front, so Verse 5 under
  // al-Baqarah under Juz 1 gives "Juz 1 > al-Baqarah (1-141) > Verse 5". A key not in the tree
  // gives "Navigate: " alone.
  for (const TreeNodeData* node = find(key); node;
       node = node->parent.empty() ? nullptr : find(node->parent))
    path = path.empty() ? node->text : node->text + " > " + path;
  return "Navigate: " + path;
}

}  // namespace qalamora
