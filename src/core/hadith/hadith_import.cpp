/*
 * Turns a CSV into an ImportPlan and writes that plan into the library. PlanHadithImport parses
 * the CSV and loads the book list and configuration as the program reads them. It then refuses
 * clashing titles or leftover files and applies the new books to those in-memory documents.
 * WriteHadithImport creates the folders and each book's files, then the configuration, and the
 * book list last. It records every change in a LibraryChanges, whose destructor undoes them unless
 * keep() was reached.
 */
#include "hadith/hadith_import.h"

#include <filesystem>
#include <optional>

#include "hadith/hadith_csv_books.h"
#include "hadith/hadith_library_files.h"
#include "storage/atomic_file.h"
#include "storage/ini_store.h"
#include "storage/reader_overlay.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {
namespace fs = std::filesystem;

// Where a program path's writes land: its place in the reader's folder when
// that overlays the program folder, else in place. Empty when none can be.
std::string WrittenFsPath(const std::string& programPath) {
  FilePlaces places = PlacesOf(programPath);
  return places.overlaid ? std::move(places.reader) : std::move(places.shipped);
}

// True when the shipped file or, if one exists, the reader's copy is present. A failed check
// counts as absent.
bool AnyPlaceExists(const std::string& programPath) {
  const FilePlaces places = PlacesOf(programPath);
  std::error_code error;
  return fs::exists(places.shipped, error) ||
         (!places.reader.empty() && fs::exists(places.reader, error));
}

// Remembers every change made to the library so that a failure can undo them.
class LibraryChanges {
 public:
  LibraryChanges() = default;
  // Not copyable, since two copies would each undo the same changes.
  LibraryChanges(const LibraryChanges&) = delete;
  LibraryChanges& operator=(const LibraryChanges&) = delete;
  // Every early return of WriteHadithImport reaches here before keep() and so undoes all recorded
  // folders and writes.
  ~LibraryChanges() {
    if (!kept_) undo();
  }

  // Walks the written path one component at a time and records only the folders it made itself, so
  // undo never removes folders that already existed.
  bool makeFolder(const std::string& path) {
    const std::string fsPath = WrittenFsPath(path);
    if (fsPath.empty()) return false;
    fs::path built;
    for (const fs::path& part : fs::path(fsPath)) {
      built /= part;
      std::error_code error;
      if (fs::is_directory(built, error)) continue;
      if (!fs::create_directory(built, error)) return false;
      folders_.push_back(built);
    }
    return true;
  }

  // `original` is the file's old content, or nullopt when it did not exist.
  bool write(const std::string& path, std::string bytes, std::optional<std::string> original) {
    // Recorded before writing, so a write that fails part-way is undone as well.
    files_.push_back({path, std::move(original)});
    return IniStore::Shared().replaceFile(path, std::move(bytes));
  }

  void keep() { kept_ = true; }

 private:
  // Works in reverse order: files first, restoring old bytes or deleting new files, then folders
  // deepest first. Removing a folder succeeds only when it is empty, and errors are ignored.
  void undo() {
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
      if (it->original) {
        IniStore::Shared().replaceFile(it->path, *it->original);
      } else {
        std::error_code ignored;
        fs::remove(WrittenFsPath(it->path), ignored);
      }
    }
    for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
      std::error_code ignored;
      fs::remove(*it, ignored);
    }
  }

  struct Written {
    std::string path;
    std::optional<std::string> original;
  };
  std::vector<Written> files_;
  std::vector<fs::path> folders_;
  bool kept_ = false;
};

// nullopt content for a missing file; false when it exists but cannot be read.
bool ReadExisting(const std::string& path, std::optional<std::string>& content) {
  const std::string fsPath = WrittenFsPath(path);
  std::error_code error;
  // When exists itself reports an error, content is reset and false is returned.
  if (!fs::exists(fsPath, error)) {
    content.reset();
    return !error;
  }
  std::string bytes;
  if (!ReadWholeFile(fsPath, bytes)) return false;
  content = std::move(bytes);
  return true;
}

}  // namespace

ImportPlan PlanHadithImport(const std::string& root, std::string_view csvUtf8) {
  ImportPlan plan;
  plan.root = root;
  CsvBooks parsed = HadithBooksFromCsv(csvUtf8, TextSplit::kWhenLarge);
  if (!parsed.ok()) {
    plan.error = parsed.error;
    return plan;
  }
  // The library as the program reads it: the reader's copy over the shipped file.
  plan.list = IniDocument(IniStore::Shared().document(root + std::string(kBookListFile))->bytes());
  plan.config =
      IniDocument(IniStore::Shared().document(root + std::string(kHadithConfigFile))->bytes());
  const std::vector<std::string> sections = plan.list.sections();
  // The program numbers a book by its position in the list.
  for (size_t i = 0; i < sections.size(); ++i) {
    if (sections[i] != std::to_string(i + 1)) {
      plan.error = std::string(kBookListFile) + " lists its books out of order (section " +
                   std::to_string(i + 1) + " is named \"" + Windows1256ToUtf8(sections[i]) +
                   "\"); number them 1, 2, 3... first";
      return plan;
    }
  }
  for (const HadithBook& book : parsed.books) {
    for (const std::string& section : sections) {
      // Compares Windows-1256 titles with each listed book's kitab value.
      if (plan.list.value(section, "kitab").value_or("") == book.title) {
        plan.error = "line " + std::to_string(book.firstLine) +
                     ": the library already holds a book titled \"" +
                     Windows1256ToUtf8(book.title) + "\" (book " + section + ")";
        return plan;
      }
    }
  }
  // For example, sections 1 to 5 make the new books 6, 7 and so on.
  plan.firstNumber = static_cast<int>(sections.size()) + 1;
  for (size_t k = 0; k < parsed.books.size(); ++k) {
    const int number = plan.firstNumber + static_cast<int>(k);
    // The book's files are later written as new files, whose undo is deletion, so none may already
    // exist in either place.
    if (AnyPlaceExists(root + BookFolder(number)) || AnyPlaceExists(root + KitabFile(number))) {
      plan.error = "the library already holds files of a book " + std::to_string(number) +
                   " that its book list does not name (" + BookFolder(number) + ", " +
                   KitabFile(number) + "); move them away first";
      return plan;
    }
  }
  // Existing text settings keep their values; only absent keys get defaults.
  PutMissingTextSettings(plan.config);
  for (size_t k = 0; k < parsed.books.size(); ++k) {
    PutBookInConfig(plan.config, parsed.books[k], plan.firstNumber + static_cast<int>(k));
    PutBookInList(plan.list, parsed.books[k], plan.firstNumber + static_cast<int>(k));
  }
  plan.books = std::move(parsed.books);
  return plan;
}

ImportOutcome WriteHadithImport(const ImportPlan& plan, const ImportProgress& progress) {
  ImportOutcome outcome;
  if (!plan.ok()) {
    outcome.error = plan.error;
    return outcome;
  }
  const std::string& root = plan.root;
  const std::string listPath = root + std::string(kBookListFile);
  const std::string configPath = root + std::string(kHadithConfigFile);
  std::optional<std::string> listBytes, configBytes;
  // These bytes are the originals that undo restores. The plan's own checks are not repeated.
  if (!ReadExisting(listPath, listBytes) || !ReadExisting(configPath, configBytes)) {
    outcome.error = "the library's book list or configuration cannot be read";
    return outcome;
  }
  std::vector<std::vector<LibraryFile>> files;
  // Counts files only, not folders. For example, one book with one text file gives 4 book files,
  // so total is 6: progress sees 0 to 5 before each write, then 6 of 6.
  int total = 2;  // config.ini and e-books.ini
  for (size_t k = 0; k < plan.books.size(); ++k) {
    files.push_back(BookFiles(plan.books[k], plan.firstNumber + static_cast<int>(k)));
    total += static_cast<int>(files.back().size());
  }
  int done = 0;
  // done advances with each call, so progress gets the number of files written before the one
  // about to be written.
  const auto goOn = [&] { return !progress || progress(done++, total); };

  LibraryChanges changes;
  const auto failed = [&](const std::string& what) {
    outcome.error = "could not write " + what + "; the library was left as it was";
    return outcome;
  };
  const auto stopped = [&] {
    outcome.stopped = true;
    return outcome;
  };
  if (!changes.makeFolder(root + "/data/hadith/kitab")) return failed(root + "/data/hadith/kitab");
  for (size_t k = 0; k < files.size(); ++k) {
    const std::string folder = root + BookFolder(plan.firstNumber + static_cast<int>(k));
    if (!changes.makeFolder(folder)) return failed(folder);
    for (LibraryFile& file : files[k]) {
      if (!goOn()) return stopped();
      if (!changes.write(root + file.path, std::move(file.bytes), std::nullopt))
        return failed(root + file.path);
    }
  }
  // The book list goes last: until it names the new books, the program does not see them.
  if (!goOn()) return stopped();
  if (!changes.write(configPath, plan.config.bytes(), configBytes)) return failed(configPath);
  if (!goOn()) return stopped();
  if (!changes.write(listPath, plan.list.bytes(), listBytes)) return failed(listPath);
  // Changes are kept only once the list is written; any stop or failure before this leaves the
  // library as it was.
  changes.keep();
  if (progress) progress(total, total);
  for (size_t k = 0; k < plan.books.size(); ++k)
    outcome.books.push_back(
        DescribeImportedBook(plan.books[k], plan.firstNumber + static_cast<int>(k)));
  return outcome;
}

// Passes no progress callback, so this import cannot be stopped.
ImportOutcome ImportHadithCsv(const std::string& root, std::string_view csvUtf8) {
  return WriteHadithImport(PlanHadithImport(root, csvUtf8));
}

// Entries are the kitab headings, bab headings and hadith together. For example, 2 kitabs, 5 babs
// and 40 hadith give 47 entries.
std::string DescribeImportedBook(const HadithBook& book, int number) {
  size_t babs = 0;
  for (const KitabIndex& kitab : book.kitabs) babs += kitab.babs.size();
  std::string line = "book " + std::to_string(number) + " \"" + Windows1256ToUtf8(book.title) +
                     "\": " + std::to_string(book.kitabs.size()) + " kitabs, " +
                     std::to_string(babs) + " babs, " + std::to_string(book.hadithCount) +
                     " hadith, " + std::to_string(book.entries.size()) + " entries";
  if (book.textFiles == 2)
    return line + " in two text files (the second from entry " +
           std::to_string(book.secondFileStart) + ")";
  return line + " in one text file";
}

}  // namespace qalamora
