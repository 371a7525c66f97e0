#pragma once
// Adding hadith books to a reader's library from a CSV file.
#include <string>
#include <string_view>
#include <vector>

#include "common/data_context.h"

namespace qalamora::data {

struct ImportOutcome {
  std::string error;               // why nothing was imported
  std::vector<std::string> books;  // one line per imported book
  bool ok() const { return error.empty(); }
};

// Appends every book of the CSV text to the library below `root`. The file
// and the library are checked in full before anything is written, and a write
// that fails takes back the writes before it: the library is changed
// completely or not at all.
ImportOutcome ImportHadithCsv(const std::string& root, std::string_view csvUtf8);

// "qalamora-data import-hadith ROOT FILE.csv"; the exit status.
int ImportHadithCommand(const DataContext& ctx, const std::string& csvPath);

}  // namespace qalamora::data
