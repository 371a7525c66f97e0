// Any CSV given to "qalamora-data import-hadith": no crash, no hang; a file
// the importer takes leaves a library its own check accepts, and one it
// refuses leaves the library untouched.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "hadith/hadith_csv_books.h"
#include "hadith/hadith_import.h"
#include "hadith/hadith_library_check.h"

namespace {

// Aborting instead of returning makes libFuzzer treat the input as a crash and save it.
void Check(bool condition) {
  if (!condition) std::abort();
}

bool Empty(const std::filesystem::path& folder) { return std::filesystem::is_empty(folder); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  const qalamora::data::CsvBooks parsed =
      qalamora::data::HadithBooksFromCsv(csv, qalamora::data::TextSplit::kWhenLarge);
  for (const qalamora::data::HadithBook& book : parsed.books) {
    for (const qalamora::data::KitabIndex& kitab : book.kitabs) {
      // Entries are numbered from 1, so a book with 3 entries allows kitab and bab entries 1 to 3.
      // This holds even for a parse that reported errors.
      Check(kitab.entry >= 1 && kitab.entry <= static_cast<int>(book.entries.size()));
      for (const qalamora::data::BabIndex& bab : kitab.babs)
        for (const int entry : bab.hadith)
          Check(entry >= 1 && entry <= static_cast<int>(book.entries.size()));
    }
  }
  // Only CSV the parser accepts is imported, so a folder is made only for those inputs.
  if (!parsed.ok()) return 0;

  // The process id plus this counter gives each input its own folder within the run.
  static int count = 0;
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("qalamora-hadith-csv-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  std::filesystem::create_directories(root);
  const qalamora::data::ImportOutcome outcome = qalamora::data::ImportHadithCsv(root.string(), csv);
  if (outcome.ok())
    Check(qalamora::data::CheckHadithLibrary(root.string()).empty());
  else
    Check(Empty(root));
  std::filesystem::remove_all(root);
  return 0;
}
