/*
 * Reads and edits verse groups kept in the group ini file, one section per group with a `name` and
 * a comma-joined `verse` list. Each operation returns a GroupResult whose notice is ready to show,
 * with done false on a refusal or a failed write. CreateGroup and AddVerseToGroup hold an
 * IniFileLock on the file across their read and write; the other edits take no lock. Within this
 * file verse lists are read only through GroupVerses, and the writers store "0" for an empty list.
 */
#include "records/groups.h"

#include <optional>

#include "quran/surah_table.h"
#include "storage/file_lock.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

constexpr std::string_view kTitle = "Verse Group";

// "0" is an empty group's list.
std::vector<std::string> SplitVerses(std::string_view list) {
  // "0" must be tested before splitting, or it would come back as a one-verse list holding "0".
  if (list == "0") return {};
  const std::vector<std::string_view> keys = NonEmptyPieces(list, ",");
  return {keys.begin(), keys.end()};
}

std::optional<Notice> NameProblem(std::string_view name) {
  // The one-line check comes first. Only a name it accepts is then tested for being empty.
  if (auto problem = OneLineTextProblem(name, "The group name"))
    return Notice{*problem, std::string(kTitle), NoticeIcon::Exclamation};
  if (name.empty())
    return Notice{"The group needs a name.", std::string(kTitle), NoticeIcon::Exclamation};
  return std::nullopt;
}

const Notice kGroupNotSaved{"Sorry, the group could not be saved.", std::string(kTitle),
                            NoticeIcon::Exclamation};

}  // namespace

std::vector<GroupInfo> ListGroups(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  std::vector<GroupInfo> groups;
  for (const std::string& section : store.sections(path))
    groups.push_back({section, store.value(path, section, "name").value_or("")});
  return groups;
}

GroupResult CreateGroup(const ProgramFolder& folder, std::string_view name) {
  if (auto problem = NameProblem(name)) return {false, "", *problem};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  // The lock is held while the free section name is chosen and the new section appended.
  const IniFileLock lock(path);
  const std::string section = NextFreeName(store.sections(path), "group");
  // A new group starts with verse "0", the empty-list form that SplitVerses expects.
  if (!store.append(path, {{section, "name", StoredIniValue(name)}, {section, "verse", "0"}}))
    return {false,
            "",
            {"Sorry, the group could not be saved.", std::string(kTitle), NoticeIcon::Exclamation}};
  return {true,
          section,
          {"The group " + std::string(name) + " was created.", std::string(kTitle),
           NoticeIcon::Information}};
}

GroupResult AddVerseToGroup(const ProgramFolder& folder, std::string_view section,
                            std::string_view verseKey) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  const IniFileLock lock(path);
  const std::string name = store.value(path, section, "name").value_or("");
  std::vector<std::string> verses = GroupVerses(folder, section);
  // A verse already in the group returns done false with an Information notice, not an error.
  for (const std::string& key : verses)
    if (key == verseKey)
      return {false,
              std::string(section),
              {"The verse is already in the " + name + " group.", std::string(kTitle),
               NoticeIcon::Information}};
  // Each kept key gets a trailing comma and the new key closes the list. For example,
  // {"2_255","3_1"} plus "4_5" gives "2_255,3_1,4_5". For an empty group the list becomes just the
  // new key, replacing "0".
  std::string list;
  for (const std::string& key : verses) list += key + ",";
  list += verseKey;
  if (!store.write(path, section, "verse", list))
    return {false,
            std::string(section),
            {"Sorry, the group could not be saved.", std::string(kTitle), NoticeIcon::Exclamation}};
  return {true,
          std::string(section),
          {"The verse was added to the " + name + " group.", std::string(kTitle),
           NoticeIcon::Information}};
}

GroupResult RenameGroup(const ProgramFolder& folder, std::string_view section,
                        std::string_view name) {
  if (auto problem = NameProblem(name)) return {false, std::string(section), *problem};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  const std::string old = store.value(path, section, "name").value_or("");
  // The old name is read first so the notice can show both names. The new name is written through
  // StoredIniValue, while the notice uses it as typed.
  if (!store.write(path, section, "name", StoredIniValue(name)))
    return {false, std::string(section), kGroupNotSaved};
  return {true,
          std::string(section),
          {"The group " + old + " is now called " + std::string(name) + ".", std::string(kTitle),
           NoticeIcon::Information}};
}

GroupResult DeleteGroup(const ProgramFolder& folder, std::string_view section) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  // The name is read before the section is removed, since it cannot be read afterwards.
  const std::string name = store.value(path, section, "name").value_or("");
  if (!store.removeSection(path, section)) return {false, std::string(section), kGroupNotSaved};
  return {true,
          std::string(section),
          {"The group " + name + " was deleted.", std::string(kTitle), NoticeIcon::Information}};
}

GroupResult RemoveVerseFromGroup(const ProgramFolder& folder, std::string_view section,
                                 std::string_view verseKey) {
  std::string list;
  for (const std::string& key : GroupVerses(folder, section))
    if (key != verseKey) list += (list.empty() ? "" : ",") + key;
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kGroupFile);
  const std::string name = store.value(path, section, "name").value_or("");
  if (!store.write(path, section, "verse", list.empty() ? "0" : list))
    return {false, std::string(section), kGroupNotSaved};
  return {true,
          std::string(section),
          {"The verse was taken out of the " + name + " group.", std::string(kTitle),
           NoticeIcon::Information}};
}

std::vector<std::string> GroupVerses(const ProgramFolder& folder, std::string_view section) {
  // A missing group or `verse` value falls back to "0", and so to no verses.
  return SplitVerses(
      IniStore::Shared().value(folder.Path(kGroupFile), section, "verse").value_or("0"));
}

LoadedGroup LoadGroup(const ProgramFolder& folder, std::string_view section) {
  LoadedGroup loaded;
  int data = 0;
  // Rows get data 1, 2, 3, … in list order, from the pre-incremented counter.
  for (std::string& key : GroupVerses(folder, section)) {
    std::string label = TranslateKey(key, 1, "Ayat", "Surah");
    loaded.rows.push_back({std::move(key), std::move(label), ++data});
  }
  const std::string name =
      IniStore::Shared().value(folder.Path(kGroupFile), section, "name").value_or("");
  loaded.notice = {
      std::to_string(loaded.rows.size()) + " verse(s) in the " + name + " group was loaded.",
      std::string(kTitle), NoticeIcon::Information};
  return loaded;
}

}  // namespace qalamora
