#pragma once
// The book titles the windows list, so no window reads the library's files.
#include <string>
#include <vector>

namespace qalamora {

class ProgramFolder;

// The lookup editor's "Hadith Kitab Info": books 1 to the number of sections
// of e-books.ini, each titled by `kitab` of config.ini (the book's settings),
// "" when it has none.
std::vector<std::string> LookupEditorBookTitles(const ProgramFolder& folder);

struct LibraryBook {
  std::string number;  // the book's section in the library's files
  std::string title;
};

// The search windows' books: section "dir" of config.ini, in file order.
std::vector<LibraryBook> SearchableBooks(const ProgramFolder& folder);

}  // namespace qalamora
