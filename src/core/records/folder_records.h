#pragma once
// The user folder window's records beside tags and links: "Floats", "Notes"
// and "Groups" (a node per group), each shown only when the reader keeps some,
// and their rows, each opening the verse or hadith it is about.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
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

// Floats and notes are deleted here, through their owners; a group's verse is
// taken out in the group window. The question asked first, for a row whose
// record can be deleted here; nullopt for any other row.
std::optional<Notice> DeleteRecordQuestion(std::string_view rowKey);
// Deletes the float or note of a row; false when nothing was deleted.
bool DeleteOtherRecord(const ProgramFolder& folder, std::string_view rowKey);

}  // namespace qalamora
