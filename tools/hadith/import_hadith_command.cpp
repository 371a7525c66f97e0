/*
 * Runs the hadith import from a CSV path. An unreadable file or a failed import prints one error
 * and returns 1; otherwise each imported book is logged and 0 is returned.
 */
#include "hadith/import_hadith_command.h"

#include "hadith/hadith_import.h"
#include "storage/atomic_file.h"

namespace qalamora::data {

int ImportHadithCommand(const DataContext& ctx, const std::string& csvPath) {
  std::string text;
  if (!ReadWholeFile(csvPath, text)) {
    ctx.err << "qalamora-data import-hadith: cannot read " << csvPath << "\n";
    return 1;
  }
  const ImportOutcome outcome = ImportHadithCsv(ctx.root, text);
  if (!outcome.ok()) {
    ctx.err << "qalamora-data import-hadith: " << csvPath << ": " << outcome.error << "\n";
    return 1;
  }
  for (const std::string& line : outcome.books)
    ctx.log << "qalamora-data import-hadith: imported " << line << "\n";
  return 0;
}

}  // namespace qalamora::data
