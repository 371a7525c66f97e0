#pragma once
// The writers of a book's index files: loc.ini (the hadith of each bab) and
// paging.ini (printed number to entry).
#include <functional>
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

// Progress of a long loop: bar value and maximum, and the label to show.
using HadithProgress = std::function<void(int value, int maximum, const std::string& label)>;

// Appends the entry to the bab's section of loc.ini as key x<count of keys + 1>.
bool CreateNewLoc(const ProgramFolder& folder, std::string_view babEntry, std::string_view entry,
                  std::string_view book);

// Writes <hadno> = <entry> in section "page" of the book's paging.ini.
bool CreateSufranPaging(const ProgramFolder& folder, std::string_view hadno, std::string_view entry,
                        std::string_view book);

// Rebuilds the paging file of book 1 from its text files: one key per hadith
// entry, the last in file order winning when two share a printed number. Keys
// already in the file stay. Reports progress once per entry; false when the
// file cannot be written.
bool CreateLoc(const ProgramFolder& folder, const HadithProgress& progress);

}  // namespace qalamora
