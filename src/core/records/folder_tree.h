#pragma once
// The user folder window's tree: "Al-Quran" and "Hadith", under them a bold
// node per surah or book that holds tags, under that a node per tagged item;
// then, when the reader has linked verses, "Verse Links" by surah and verse;
// then the floats, notes and groups (records/folder_records.h).
#include <string_view>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

class ProgramFolder;

// Verse nodes are keyed "q" + section, hadith nodes "h" + section, nodes of
// linked verses "l" + verse key.
std::vector<TreeNodeData> FolderTree(const ProgramFolder& folder);

struct TagRow;
// The links of a verse as rows of the folder window's list: row key "link#"
// + section + "#" + the other verse, the caption, the other verse's label.
std::vector<TagRow> LinkRows(const ProgramFolder& folder, std::string_view verseKey);
inline constexpr std::string_view kLinkRowPrefix = "link#";

}  // namespace qalamora
