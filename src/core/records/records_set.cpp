#include "records/records_set.h"

#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/system_mark.h"
#include "records/tags.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"

namespace qalamora {

RecordsSet ReadRecords(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  RecordsSet set;
  const std::string tagPath = folder.Path(kBookmarkFile);
  for (const std::string& item : store.sections(tagPath))
    for (const std::string& key : store.keys(tagPath, item))
      set.tags.push_back({item, key, store.value(tagPath, item, key).value_or("")});
  set.systemMark = SystemMark(folder);
  const std::string floatPath = folder.Path(kFloatFile);
  for (const std::string& section : store.sections(floatPath)) {
    auto field = [&](std::string_view key) {
      return store.value(floatPath, section, key).value_or("");
    };
    set.floats.push_back({section, field("topic"), field("verse"), field("date"), field("desc")});
  }
  for (const GroupInfo& group : ListGroups(folder))
    set.groups.push_back({group.section, group.name, GroupVerses(folder, group.section)});
  for (const std::string& item : store.sections(folder.Path(kNotesFile)))
    for (NoteRow& note : NotesOf(folder, item))
      set.notes.push_back({item, std::move(note.key), std::move(note.text)});
  const std::string lookupPath = folder.Path(kSavedLookupFile);
  for (const std::string& name : store.keys(lookupPath, kSavedLookupSection))
    set.lookups.push_back({name, store.value(lookupPath, kSavedLookupSection, name).value_or("")});
  const std::string searchPath = folder.Path(kSavedSearchFile);
  for (const std::string& key : store.keys(searchPath, kSavedSearchSection))
    set.searchResults.push_back(
        {key, store.value(searchPath, kSavedSearchSection, key).value_or("")});
  set.links = ReadLinks(folder);
  return set;
}

}  // namespace qalamora
