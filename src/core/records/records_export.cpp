/*
 * Exports the records: it reads them with ReadRecords, turns them into JSON with RecordsToJson and
 * writes that atomically at the given path. The message then counts each kind of record written.
 */
#include "records/records_export.h"

#include "records/records_json.h"
#include "storage/atomic_file.h"

namespace qalamora {

ExportResult ExportRecords(const ProgramFolder& folder, const std::string& fsPath) {
  const RecordsSet set = ReadRecords(folder);
  if (!WriteFileAtomic(fsPath, RecordsToJson(folder, set)))
    return {false, "Could not write " + fsPath + "."};
  // The counts come from the set that was written. The system mark is a single value, so it reads
  // "the" or "no" instead of a number.
  return {true,
          "Exported " + std::to_string(set.tags.size()) + " tag(s), " +
              (set.systemMark.empty() ? "no" : "the") + " system mark, " +
              std::to_string(set.floats.size()) + " float(s), " +
              std::to_string(set.groups.size()) + " group(s), " + std::to_string(set.notes.size()) +
              " note(s), " + std::to_string(set.lookups.size()) + " saved lookup(s), " +
              std::to_string(set.searchResults.size()) + " saved search result(s), " +
              std::to_string(set.links.size()) + " verse link(s) and " +
              std::to_string(set.corrections.size()) + " hadith correction(s) to " + fsPath + "."};
}

}  // namespace qalamora
