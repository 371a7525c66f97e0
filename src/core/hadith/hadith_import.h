#pragma once
// Adding hadith books to a reader's library from a CSV file: first a plan,
// checked in full against the file and the library, which a window can show
// before anything is written; then the writes, which change the library
// completely or not at all. Below a program folder the reader's folder
// overlays (an installed program), the new books land in the reader's folder
// under the same relative paths, where the hadith reader finds them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_book.h"
#include "storage/ini_document.h"

namespace qalamora {

struct ImportPlan {
  std::string root;
  std::vector<HadithBook> books;  // in file order
  int firstNumber = 0;            // the book number the first of them gets
  IniDocument list, config;       // e-books.ini and config.ini as they will be
  std::string error;              // why nothing can be imported ("line N: ...")
  bool ok() const { return error.empty(); }
};

// Reads nothing but the library's book list and configuration; writes nothing.
ImportPlan PlanHadithImport(const std::string& root, std::string_view csvUtf8);

struct ImportOutcome {
  std::string error;               // why nothing was imported
  std::vector<std::string> books;  // one line per imported book
  bool stopped = false;            // the reader stopped it; nothing was kept
  bool ok() const { return error.empty() && !stopped; }
};

// Called before each file is written with the files done and the files in all;
// returning false stops the import and takes back what was written.
using ImportProgress = std::function<bool(int done, int total)>;

ImportOutcome WriteHadithImport(const ImportPlan& plan, const ImportProgress& progress = {});

// Plan and write in one go (the data tool).
ImportOutcome ImportHadithCsv(const std::string& root, std::string_view csvUtf8);

// One line describing a book of a plan, numbered as it will be.
std::string DescribeImportedBook(const HadithBook& book, int number);

}  // namespace qalamora
