#pragma once
// The user folder window's tree: "Al-Quran" and "Hadith", under them a bold
// node per surah or book that holds tags, under that a node per tagged item.
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

class ProgramFolder;

// Verse nodes are keyed "q" + section, hadith nodes "h" + section.
std::vector<TreeNodeData> FolderTree(const ProgramFolder& folder);

}  // namespace qalamora
