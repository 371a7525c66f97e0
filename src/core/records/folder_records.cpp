/*
 * Builds the folder window's tree nodes and list rows for floats, notes and verse groups, and
 * turns a row key back into its item or into a deletion. Every row key is a prefix ("float#",
 * "note#" or "group#") followed by two parts joined by "#". OtherRecordItem and DeleteOtherRecord
 * take apart the keys that OtherRecordRows builds, so all three must change together. Each call
 * reads the folder's ini files afresh through the shared IniStore.
 */
#include "records/folder_records.h"

#include <utility>

#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/tags.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

// These prefixes are matched with starts_with. A new prefix must also join kPrefixes, or
// OtherRecordItem will not accept its rows.
constexpr std::string_view kFloatRow = "float#", kNoteRow = "note#", kGroupRow = "group#";
constexpr std::string_view kPrefixes[] = {kFloatRow, kNoteRow, kGroupRow};

// The two parts of a row key after its prefix: "a#b".
std::pair<std::string, std::string> RowParts(std::string_view rowKey, std::string_view prefix) {
  // Splits at the first "#" after the prefix, so "float#s1#2_255" gives {"s1", "2_255"}. Without a
  // "#" both parts come back empty, which DeleteOtherRecord treats as nothing to delete.
  const std::string_view rest = rowKey.substr(prefix.size());
  const size_t hash = rest.find('#');
  if (hash == std::string_view::npos) return {};
  return {std::string(rest.substr(0, hash)), std::string(rest.substr(hash + 1))};
}
constexpr size_t kNoteShown = 80;

// A note's first line, cut short for a list row.
std::string NoteCaption(const std::string& text) {
  // With no line break, find_first_of gives npos and the whole text is kept. A first line over 80
  // bytes keeps 80 and gains "...", 83 bytes in all.
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() > kNoteShown) line = line.substr(0, kNoteShown) + "...";
  return line;
}

}  // namespace

std::vector<TreeNodeData> OtherRecordNodes(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  std::vector<TreeNodeData> nodes;
  // A root appears only when its file has at least one section, so an empty or missing file hides
  // it.
  if (!store.sections(folder.Path(kFloatFile)).empty())
    nodes.push_back({"rootf", "Floats", "", false, false, std::nullopt});
  if (!store.sections(folder.Path(kNotesFile)).empty())
    nodes.push_back({"rootn", "Notes", "", false, false, std::nullopt});
  const std::vector<GroupInfo> groups = ListGroups(folder);
  if (!groups.empty()) {
    nodes.push_back({"rootg", "Groups", "", false, true, std::nullopt});
    for (const GroupInfo& group : groups)
      nodes.push_back({"g" + group.section, group.name, "rootg", false, false, std::nullopt});
  }
  return nodes;
}

std::optional<std::vector<TagRow>> OtherRecordRows(const ProgramFolder& folder,
                                                   std::string_view nodeKey) {
  IniStore& store = IniStore::Shared();
  std::vector<TagRow> rows;
  if (nodeKey == "rootf") {
    for (const StoredFloat& stored : AllFloats(folder))
      rows.push_back({std::string(kFloatRow) + stored.section + "#" + stored.verse, stored.topic,
                      TagItemLabel(folder, stored.verse)});
    return rows;
  }
  if (nodeKey == "rootn") {
    for (const std::string& item : store.sections(folder.Path(kNotesFile)))
      for (const NoteRow& note : NotesOf(folder, item))
        rows.push_back({std::string(kNoteRow) + note.key + "#" + item, NoteCaption(note.text),
                        TagItemLabel(folder, item)});
    return rows;
  }
  // No root key starts with 'g', so only group nodes reach this branch. The rest of the key after
  // the 'g' is taken as the group's section.
  if (nodeKey.starts_with('g')) {
    const std::string section(nodeKey.substr(1));
    const std::string name = store.value(folder.Path(kGroupFile), section, "name").value_or("");
    for (const std::string& verse : GroupVerses(folder, section))
      rows.push_back(
          {std::string(kGroupRow) + section + "#" + verse, TagItemLabel(folder, verse), name});
    return rows;
  }
  return std::nullopt;
}

std::string OtherRecordItem(std::string_view rowKey) {
  for (std::string_view prefix : kPrefixes)
    if (rowKey.starts_with(prefix)) return std::string(rowKey.substr(rowKey.rfind('#') + 1));
  return "";
}

std::optional<Notice> DeleteRecordQuestion(std::string_view rowKey) {
  if (rowKey.starts_with(kFloatRow))
    return Notice{"Are you sure to remove the selected float?", "Delete", NoticeIcon::Question};
  if (rowKey.starts_with(kNoteRow))
    return Notice{"Are you sure to remove the selected note?", "Delete", NoticeIcon::Question};
  return std::nullopt;
}

bool DeleteOtherRecord(const ProgramFolder& folder, std::string_view rowKey) {
  if (rowKey.starts_with(kFloatRow)) {
    const auto [section, verse] = RowParts(rowKey, kFloatRow);
    return !section.empty() && DeleteFloat(folder, section, verse);
  }
  if (rowKey.starts_with(kNoteRow)) {
    const auto [key, item] = RowParts(rowKey, kNoteRow);
    return !key.empty() && DeleteNote(folder, item, key);
  }
  return false;
}

}  // namespace qalamora
