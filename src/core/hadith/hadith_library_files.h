#pragma once
// Where a hadith book lives in the library and what its files hold. Shared by
// the demonstration build and the importer so both write the same layout.
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_book.h"
#include "storage/data_files.h"
#include "storage/ini_document.h"

namespace qalamora {

std::string BookFolder(int book);       // "/data/hadith/<book>"
std::string KitabFile(int book);        // "/data/hadith/kitab/<book>.ini"
std::string TextFile(int book, int n);  // "/data/hadith/<book>/tosh<n>.ini"

struct LibraryFile {
  std::string path;  // relative program path
  std::string bytes;
};

// The kitab file, loc.ini, paging.ini and the text files of one book.
std::vector<LibraryFile> BookFiles(const HadithBook& book, int number);

// The book's section in e-books.ini; `inuse` is written only when missing,
// so a reader's choice to hide a book survives.
void PutBookInList(IniDocument& list, const HadithBook& book, int number);
// The book's keys in config.ini.
void PutBookInConfig(IniDocument& config, const HadithBook& book, int number);
// The hadith page colours and size, added where missing (the reader's own stay).
void PutMissingTextSettings(IniDocument& config);

}  // namespace qalamora
