#pragma once
// Notes: free text the reader attaches to a verse or hadith. "/data/notes.ini"
// has one section per item (a verse key, or "*" and a hadith key), one key per
// note ("1", "2", ...). A note may run over several lines; its value holds
// "\n", "\r" and "\\" for line feed, carriage return and backslash.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

// The items that have notes, in file order.
std::vector<std::string> NotedItems(const ProgramFolder& folder);

struct NoteRow {
  std::string key, text;
};
std::vector<NoteRow> NotesOf(const ProgramFolder& folder, std::string_view item);

struct NoteResult {
  bool saved = false;
  std::string key;
  Notice notice;
};
NoteResult AddNote(const ProgramFolder& folder, std::string_view item, std::string_view text);
bool DeleteNote(const ProgramFolder& folder, std::string_view item, std::string_view key);

}  // namespace qalamora
