#pragma once
// Hadith books from the importer's CSV: one row per hadith with the columns
// book, book title, arabic title, kitab, kitab title, bab, bab title,
// printed number, chain, body, notes. Everything is checked before a book is
// handed back, so a caller can refuse the whole file without writing anything.
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_book.h"

namespace qalamora {

inline constexpr int kHadithCsvColumns = 11;
extern const char* const kHadithCsvHeader[kHadithCsvColumns];

enum class TextSplit {
  kWhenLarge,  // two text files only above kEntriesInOneTextFile entries
  kAlways,     // two text files whatever the size (the demonstration books show both)
};

struct CsvBooks {
  std::vector<HadithBook> books;
  std::string error;  // "line N: ..." naming the offending line
  bool ok() const { return error.empty(); }
};

CsvBooks HadithBooksFromCsv(std::string_view utf8, TextSplit split);

}  // namespace qalamora
