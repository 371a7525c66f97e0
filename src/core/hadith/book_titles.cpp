/*
 * Builds the book title lists the windows show, from the book list and hadith config files.
 */
#include "hadith/book_titles.h"

#include "hadith/hadith_store.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"

namespace qalamora {

std::vector<std::string> LookupEditorBookTitles(const ProgramFolder& folder) {
  const size_t books = IniSections(folder, kBookListFile).size();
  std::vector<std::string> titles;
  titles.reserve(books);
  // The book list's sections are only counted; titles come from config sections "1", "2" and so
  // on.
  for (size_t book = 1; book <= books; ++book)
    titles.push_back(GetConfigH(folder, std::to_string(book), "kitab"));
  return titles;
}

std::vector<LibraryBook> SearchableBooks(const ProgramFolder& folder) {
  std::vector<LibraryBook> books;
  for (std::string& number : IniKeys(folder, kHadithConfigFile, "dir")) {
    // The title is read before `number` is moved into the list entry.
    std::string title = GetConfigH(folder, "dir", number);
    books.push_back({std::move(number), std::move(title)});
  }
  return books;
}

}  // namespace qalamora
