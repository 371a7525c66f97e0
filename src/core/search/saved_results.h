#pragma once
// Saved search results: section "search" of "/data/search.ini", one record per
// numbered key: name@type@rowkey,rowkey,@date@query@count, type "q" (verses)
// or "h" (hadith). The file is in the code page; a query character it cannot
// hold (a Russian or Chinese query of the translation search) is kept as a
// numeric character reference, "&#1080;", so the query reads back exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

// The record a search hands to SaveResult for its checked rows; the query as
// typed (UTF-8).
std::string SavedResultRecord(std::string_view name, char type,
                              const std::vector<std::string>& rowKeys, std::string_view savedAt,
                              std::string_view utf8Query);

// Writes the record under the key after the section's last key ("2" in an
// empty section) and returns that key; nullopt when the write failed. A save
// never replaces a record: when that key is taken (after a hand edit or a
// deletion) the next free number is used.
std::optional<std::string> SaveResult(const ProgramFolder& folder, std::string_view record);

// Why a name is refused, in the order the save command checks; `again` says the
// command starts over (the invalid-characters case).
struct ResultNameProblem {
  Notice notice;
  bool again = false;
};
std::optional<ResultNameProblem> CheckResultName(std::string_view name);
inline const Notice kNoRowChecked{
    "You need to select at least one (1) result to save, by check-in the box.",
    "No verse in result selected!", NoticeIcon::Information};

struct SavedResult {
  std::string key;  // the record's key in the section
  std::string name;
  // A record of fewer than five fields is listed but opens nothing.
  bool opens = false;
  std::string type;                  // "q" (verses), "h" (hadith), or what a hand edit left
  std::vector<std::string> rowKeys;  // without the empty text after the final ","
  std::string savedAt;
  std::string utf8Query;  // the query as typed, references decoded
  std::string count;      // as written; empty in a record of five fields
};

// Every non-empty record of the section in file order, as the list shows
// them: one a hand edit broke is listed too, and opens what it can. Reading
// never changes the file.
std::vector<SavedResult> ReadSavedResults(const ProgramFolder& folder);

// Every record as stored, key and text, empty and unreadable ones included:
// what the export writes.
struct StoredResult {
  std::string key, record;
};
std::vector<StoredResult> AllSavedResults(const ProgramFolder& folder);

// The saved-results window's "Delete Result": removes one record. False when
// the file cannot be written.
bool DeleteSavedResult(const ProgramFolder& folder, std::string_view key);

// The list item: name + " (Quran)", " (Hadith)", or " ()" for another type.
std::string SavedResultLabel(const SavedResult& result);

// One row of an opened record as the saved-results list shows it: for a verse,
// "Ayat " + verse, the surah name and the text's list name; for a hadith,
// "Hadith " + hadno, the book's title and the title of the hadith's kitab. A
// verse, text, book or hadith that no longer exists leaves its columns empty;
// a record of another type has no rows.
struct SavedResultRow {
  std::string key, text, surahOrBook, textOrKitab;
};
std::vector<SavedResultRow> SavedResultRows(const ProgramFolder& folder, const SavedResult& result);

// The lookup the saved result converts to: "verse:surah;" per verse row, or
// "*" + hadno + ":" + book + ";" per hadith row, without the final ";"; empty
// for a record of another type.
std::string SavedResultLookup(const ProgramFolder& folder, const SavedResult& result);

}  // namespace qalamora
