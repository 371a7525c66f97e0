/*
 * Reads, adds and deletes the reader's notes in the notes file through the shared IniStore, with
 * one section per item and one key per note. Adding and deleting run under an IniFileLock on that
 * file, so choosing a key and writing it, or checking and removing one, happen as one step.
 * Reading takes no lock. Note text is stored through EncodeMultilineValue and decoded again on
 * read.
 */
#include "records/notes.h"

#include "storage/file_lock.h"
#include "storage/ini_store.h"
#include "storage/multiline_value.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"

namespace qalamora {

std::vector<std::string> NotedItems(const ProgramFolder& folder) {
  return IniStore::Shared().sections(folder.Path(kNotesFile));
}

std::vector<NoteRow> NotesOf(const ProgramFolder& folder, std::string_view item) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  std::vector<NoteRow> notes;
  for (const std::string& key : store.keys(path, item))
    notes.push_back({key, DecodeMultilineValue(store.value(path, item, key).value_or(""))});
  return notes;
}

NoteResult AddNote(const ProgramFolder& folder, std::string_view item, std::string_view text) {
  if (text.empty()) return {false, "", {"The note is empty.", "Notes", NoticeIcon::Information}};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  const IniFileLock lock(path);
  // The key is picked inside the lock, so two adds to the same item cannot both take the same free
  // name.
  const std::string key = NextFreeName(store.keys(path, item));
  if (!store.write(path, item, key, EncodeMultilineValue(text)))
    return {false, "", {"Sorry, the note could not be saved.", "Notes", NoticeIcon::Exclamation}};
  return {true, key, {"The note has been saved.", "Notes", NoticeIcon::Information}};
}

bool DeleteNote(const ProgramFolder& folder, std::string_view item, std::string_view key) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  const IniFileLock lock(path);
  // A note already gone is not reported as deleted.
  if (!store.value(path, item, key) || !store.removeKey(path, item, key)) return false;
  // When the item's last note goes, its section goes too, so NotedItems stops listing the item.
  // The result is then whether removing that section succeeded.
  if (store.keys(path, item).empty()) return store.removeSection(path, item);
  return true;
}

}  // namespace qalamora
