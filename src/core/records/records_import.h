#pragma once
// Import of a records file into this program folder: a merge that adds what
// the folder lacks and never overwrites or removes a record it holds.
#include <string>
#include <vector>

#include "records/records_set.h"

namespace qalamora {

class ProgramFolder;

struct ImportCount {
  std::string kind;  // "tags", "floats", ...
  int added = 0, duplicates = 0;
};
struct ImportReport {
  bool ok = false;
  std::string error;                 // why nothing (or not everything) was written
  std::vector<ImportCount> counts;   // one row per kind of record
  std::vector<std::string> remarks;  // records kept under another name, a mark kept
  std::string text() const;          // the report as lines for the reader
};

// Adds the records of `set` that the folder does not hold. A tag, float,
// group, note or search result whose key is taken gets the next free one; a
// saved lookup whose name is taken by another text gets the name " (2)", ...
// A hadith the folder holds a correction of keeps it.
// When a file cannot be written, the files already written are put back.
ImportReport MergeRecords(const ProgramFolder& folder, const RecordsSet& set);

// Reads, checks and merges the records file at `fsPath`. A malformed file
// changes nothing; the error names the place.
ImportReport ImportRecords(const ProgramFolder& folder, const std::string& fsPath);

}  // namespace qalamora
