#include "hadith/book_titles.h"

#include "hadith/hadith_store.h"
#include "storage/program_folder.h"

namespace qalamora {

std::vector<std::string> LookupEditorBookTitles(const ProgramFolder& folder) {
  const size_t books = folder.IniSections(kBookListFile).size();
  std::vector<std::string> titles;
  titles.reserve(books);
  for (size_t book = 1; book <= books; ++book)
    titles.push_back(GetConfigH(folder, std::to_string(book), "kitab"));
  return titles;
}

}  // namespace qalamora
