/*
 * Gathers every kind of record from the program folder into one RecordsSet by calling each store's
 * reader in turn. Strings from the readers' returned lists are moved rather than copied.
 */
#include "records/records_set.h"

#include "hadith/hadith_corrections.h"
#include "lookup/saved_lookups.h"
#include "quran/verse_links.h"
#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/system_mark.h"
#include "records/tags.h"
#include "search/saved_results.h"
#include "storage/program_folder.h"

namespace qalamora {

RecordsSet ReadRecords(const ProgramFolder& folder) {
  RecordsSet set;
  for (StoredTag& tag : AllTags(folder))
    set.tags.push_back({std::move(tag.item), std::move(tag.key), std::move(tag.value)});
  set.systemMark = SystemMark(folder);
  for (StoredFloat& f : AllFloats(folder))
    set.floats.push_back({std::move(f.section), std::move(f.topic), std::move(f.verse),
                          std::move(f.date), std::move(f.desc)});
  // A group's verses come from a second read keyed by its section.
  for (const GroupInfo& group : ListGroups(folder))
    set.groups.push_back({group.section, group.name, GroupVerses(folder, group.section)});
  // Notes are read one noted item at a time, and the item is copied into each note row.
  for (const std::string& item : NotedItems(folder))
    for (NoteRow& note : NotesOf(folder, item))
      set.notes.push_back({item, std::move(note.key), std::move(note.text)});
  for (SavedLookup& lookup : SavedLookups(folder))
    set.lookups.push_back({std::move(lookup.name), std::move(lookup.text)});
  for (StoredResult& result : AllSavedResults(folder))
    set.searchResults.push_back({std::move(result.key), std::move(result.record)});
  set.links = ReadLinks(folder);
  set.corrections = AllCorrections(folder);
  return set;
}

}  // namespace qalamora
