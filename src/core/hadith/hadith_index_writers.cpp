/*
 * Writes a book's index files in the program folder. CreateNewLoc appends one hadith to a bab's
 * list in loc.ini, and CreateSufranPaging writes one printed-number pair to paging.ini. CreateLoc
 * rebuilds book 1's paging file from its text files in a single write.
 */
#include "hadith/hadith_index_writers.h"

#include "hadith/hadith_store.h"
#include "storage/atomic_file.h"
#include "storage/cinifile.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "storage/reader_overlay.h"
#include "text/number_rules.h"
#include "text/percent_text.h"

namespace qalamora {

bool CreateNewLoc(const ProgramFolder& folder, std::string_view babEntry, std::string_view entry,
                  std::string_view book) {
  cInifile ini;
  ini.path = folder.Path(LocFilePath(book));
  // Held until return, across counting the section's keys and writing the new one.
  const IniFileLock lock(ini.path);
  ini.Section = babEntry;
  std::vector<std::string> names;
  int count = 0;
  ini.EnumerateCurrentSection(names, count);
  // For example, a section holding x1 and x2 gets x3.
  ini.Key = "x" + std::to_string(count + 1);
  ini.Value(entry);
  return ini.Success();
}

bool CreateSufranPaging(const ProgramFolder& folder, std::string_view hadno, std::string_view entry,
                        std::string_view book) {
  return WriteIniValue(folder, PagingFilePath(book), "page", hadno, entry);
}

bool CreateLoc(const ProgramFolder& folder, const HadithProgress& progress) {
  const std::string book = "1";
  // A count RoundedNumber cannot read gives 0; then no text file is scanned and paging.ini is
  // rewritten as it was read.
  const int files = RoundedNumber(GetIDocCount(folder, book)).value_or(0);
  // The pairs are gathered in one copy of paging.ini and written once: a write
  // per hadith would rewrite the whole file thousands of times.
  const std::string pagingPath = folder.Path(PagingFilePath(book));
  const IniFileLock lock(pagingPath);
  std::string bytes;
  // Starts from the readable copy, so existing keys stay unless a hadith with the same printed
  // number replaces them.
  ReadWholeFile(ReadablePath(pagingPath), bytes);
  IniDocument paging(std::move(bytes));
  IniStore& store = IniStore::Shared();
  for (int n = 1; n <= files; ++n) {
    const std::string text = folder.Path(HadithTextFilePath(book, n));
    const std::vector<std::string> sections = store.sections(text);
    const int count = static_cast<int>(sections.size());
    for (int k = 1; k <= count; ++k) {
      const std::string& section = sections[k - 1];
      const std::string hadno = store.value(text, section, "hadno").value_or("");
      if (store.value(text, section, "hadith").value_or("") == "1" && !hadno.empty())
        paging.set("page", hadno, section);
      // k and count restart with each text file, so the bar runs from the start once per file.
      if (progress) progress(k, count, PercentText(k, count) + "%, please wait... (" + book + ")");
    }
  }
  return store.replaceFile(pagingPath, paging.bytes());
}

}  // namespace qalamora
