#pragma once
// The user folder window's records beside tags and links: "Floats", "Notes"
// and "Groups" (a node per group), each shown only when the reader keeps some,
// and their rows, each opening the verse or hadith it is about.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

class ProgramFolder;
struct TagRow;

// Top nodes "rootf" (Floats), "rootn" (Notes) and "rootg" (Groups), and
// under "rootg" a node "g" + section per group.
std::vector<TreeNodeData> OtherRecordNodes(const ProgramFolder& folder);

// The rows of one of those nodes: floats (topic, verse), notes (first line,
// item), a group's verses (verse, group name). Nullopt for any other node.
std::optional<std::vector<TagRow>> OtherRecordRows(const ProgramFolder& folder,
                                                   std::string_view nodeKey);

// The item a row of those opens: its key's last part after "#"; empty for a
// row key of tags or links.
std::string OtherRecordItem(std::string_view rowKey);

}  // namespace qalamora
