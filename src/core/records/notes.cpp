#include "records/notes.h"

#include "storage/file_lock.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"

namespace qalamora {

std::string EncodeNoteText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\0') {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return StoredIniValue(out);
}

std::string DecodeNoteText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == '0' ? '\0' : next;
  }
  return out;
}

std::vector<std::string> NotedItems(const ProgramFolder& folder) {
  return IniStore::Shared().sections(folder.Path(kNotesFile));
}

std::vector<NoteRow> NotesOf(const ProgramFolder& folder, std::string_view item) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  std::vector<NoteRow> notes;
  for (const std::string& key : store.keys(path, item))
    notes.push_back({key, DecodeNoteText(store.value(path, item, key).value_or(""))});
  return notes;
}

NoteResult AddNote(const ProgramFolder& folder, std::string_view item, std::string_view text) {
  if (text.empty()) return {false, "", {"The note is empty.", "Notes", NoticeIcon::Information}};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  const IniFileLock lock(path);
  const std::string key = NextFreeName(store.keys(path, item));
  if (!store.write(path, item, key, EncodeNoteText(text)))
    return {false, "", {"Sorry, the note could not be saved.", "Notes", NoticeIcon::Exclamation}};
  return {true, key, {"The note has been saved.", "Notes", NoticeIcon::Information}};
}

bool DeleteNote(const ProgramFolder& folder, std::string_view item, std::string_view key) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kNotesFile);
  const IniFileLock lock(path);
  // A note already gone is not reported as deleted.
  if (!store.value(path, item, key) || !store.removeKey(path, item, key)) return false;
  if (store.keys(path, item).empty()) return store.removeSection(path, item);
  return true;
}

}  // namespace qalamora
