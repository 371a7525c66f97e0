/*
 * Rebuilds the word index and each listed book's paging file, and writes each result through Put.
 * Put compares the new bytes with the current document, writes only on change, and files each path
 * under rebuilt, unchanged or problems. Progress is reported before each step: the word index is
 * step 0 and book i is step i + 1. A final call reports done equal to total.
 */
#include "recompile_data.h"

#include <filesystem>

#include "hadith/hadith_store.h"
#include "hadith/paging_rebuild.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "storage/reader_overlay.h"
#include "wordindex/word_index_rebuild.h"

namespace qalamora {
namespace {

void Put(const ProgramFolder& folder, const std::string& relative, std::string bytes,
         RecompileReport& report) {
  const std::string path = folder.Path(relative);
  // An identical file is left alone, so a folder already in order sees no writes.
  if (IniStore::Shared().document(path)->bytes() == bytes) {
    report.unchanged.push_back(relative);
    return;
  }
  // A folder that lost its word index may have lost the index's folder too.
  if (const std::string target = WritablePath(path); !target.empty()) {
    // Errors from create_directories are ignored. The replaceFile call below still decides whether
    // the file counts as rebuilt or as a problem.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
  }
  if (IniStore::Shared().replaceFile(path, std::move(bytes)))
    report.rebuilt.push_back(relative);
  else
    report.problems.push_back(relative + " could not be written");
}

}  // namespace

std::string RecompileReport::text() const {
  std::string out;
  if (!rebuilt.empty()) {
    out += "Rebuilt:\n";
    for (const std::string& file : rebuilt) out += "  " + file + "\n";
  }
  // Unchanged files are reported only as a count, never by name.
  if (!unchanged.empty())
    out += std::to_string(unchanged.size()) + " other files were already up to date.\n";
  for (const std::string& problem : problems) out += "Not rebuilt: " + problem + "\n";
  return out;
}

RecompileReport RecompileData(const ProgramFolder& folder, const RecompileProgress& progress) {
  RecompileReport report;
  const std::vector<std::string> books = IniSections(folder, kBookListFile);
  // The total is one step for the word index plus one per book. Three books give total 4, with
  // progress calls at 0, 1, 2, 3 and a final 4.
  const int total = 1 + static_cast<int>(books.size());
  if (progress) progress(0, total, "the word index");
  WordIndexRebuild index = RebuildWordIndex(folder);
  // When the index rebuild fails, none of its three files is written, and the reason is added to
  // the problems.
  if (index.ok()) {
    Put(folder, std::string(kMujamWordFile), std::move(index.files.wordList), report);
    Put(folder, std::string(kMujamHeadingFile), std::move(index.files.wordHeading), report);
    Put(folder, std::string(kMujamMapFile), std::move(index.files.wordMap), report);
  } else {
    report.problems.push_back("the word index: " + index.error);
  }
  for (size_t i = 0; i < books.size(); ++i) {
    if (progress) progress(1 + static_cast<int>(i), total, "the paging file of book " + books[i]);
    // A book without text files keeps the paging file it has.
    if (GetIDocCount(folder, books[i]).empty() || GetIDocCount(folder, books[i]) == "0") {
      report.problems.push_back("book " + books[i] + ": config.ini names no text files");
      continue;
    }
    // Each book's paging file goes through the same compare-then-write as the index files.
    Put(folder, PagingFilePath(books[i]), RebuiltPagingFile(folder, books[i]), report);
  }
  if (progress) progress(total, total, "");
  return report;
}

}  // namespace qalamora
