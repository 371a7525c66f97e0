#pragma once
// Verse groups: "/data/group.ini" holds one section per group, "group" and
// its number, with the group's `name` and its verse keys joined by ","
// under `verse` ("0" or missing for an empty group).
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

struct GroupInfo {
  std::string section, name;
};
std::vector<GroupInfo> ListGroups(const ProgramFolder& folder);

struct GroupResult {
  bool done = false;
  std::string section;
  Notice notice;
};
// A new empty group under the next free section name. A name the file cannot
// hold (a line break) or an empty one is refused.
GroupResult CreateGroup(const ProgramFolder& folder, std::string_view name);
// Adds the verse to the group unless it holds it already.
GroupResult AddVerseToGroup(const ProgramFolder& folder, std::string_view section,
                            std::string_view verseKey);

// A new name for a group, refused as CreateGroup refuses one.
GroupResult RenameGroup(const ProgramFolder& folder, std::string_view section,
                        std::string_view name);
// The group and its verse list go; the other groups keep their sections.
GroupResult DeleteGroup(const ProgramFolder& folder, std::string_view section);
// Takes one verse out of the group; "0" once none is left.
GroupResult RemoveVerseFromGroup(const ProgramFolder& folder, std::string_view section,
                                 std::string_view verseKey);

// The verse keys of a group, in order; none for "0".
std::vector<std::string> GroupVerses(const ProgramFolder& folder, std::string_view section);

struct GroupRow {
  std::string verseKey, label;
  int data = 0;
};
struct LoadedGroup {
  std::vector<GroupRow> rows;
  Notice notice;
};
LoadedGroup LoadGroup(const ProgramFolder& folder, std::string_view section);

}  // namespace qalamora
