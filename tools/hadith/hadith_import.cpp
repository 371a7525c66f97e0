/*
 * Imports hadith books from a CSV into a program folder's hadith library, appending them after the
 * books its list already names. ImportHadithCsv parses the CSV and reads the book list and
 * configuration. It then checks that the list is numbered 1, 2, 3…, that no title is already
 * taken, and that no files exist for the new numbers. It adds the books to both documents in
 * memory before writing anything. Every folder and file is written through LibraryChanges, which
 * undoes all of them on destruction unless keep() was called, so any early return rolls the
 * library back. ImportHadithCommand wraps this for the command line and returns exit code 0 or 1.
 */
#include "hadith/hadith_import.h"

#include <filesystem>
#include <optional>

#include "hadith/hadith_csv_books.h"
#include "hadith/hadith_library_files.h"
#include "storage/atomic_file.h"
#include "storage/ini_store.h"
#include "text/windows1256.h"

namespace qalamora::data {
namespace {
namespace fs = std::filesystem;

// Remembers every change made to the library so that a failure can undo them.
class LibraryChanges {
 public:
  LibraryChanges() = default;
  LibraryChanges(const LibraryChanges&) = delete;
  LibraryChanges& operator=(const LibraryChanges&) = delete;
  ~LibraryChanges() {
    if (!kept_) undo();
  }

  // Creates each missing part of the path one at a time and records only the folders it made. Undo
  // therefore removes none that existed before.
  bool makeFolder(const std::string& path) {
    fs::path built;
    for (const fs::path& part : fs::path(ToFsPath(path))) {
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
    // The entry is recorded before writing, so a write that fails is undone as well.
    files_.push_back({path, std::move(original)});
    return IniStore::Shared().replaceFile(path, std::move(bytes));
  }

  void keep() { kept_ = true; }

 private:
  void undo() {
    // Files are restored in reverse order of writing. A file with an original gets its old bytes
    // back, and a new file is removed; errors are ignored.
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
      if (it->original) {
        IniStore::Shared().replaceFile(it->path, *it->original);
      } else {
        std::error_code ignored;
        fs::remove(ToFsPath(it->path), ignored);
      }
    }
    for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
      std::error_code ignored;
      // Folders are removed deepest first, so each is empty by the time it is removed.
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
  const std::string fsPath = ToFsPath(path);
  std::error_code error;
  // A failed existence check is treated as unreadable rather than missing.
  if (!fs::exists(fsPath, error)) {
    content.reset();
    return !error;
  }
  std::string bytes;
  if (!ReadWholeFile(fsPath, bytes)) return false;
  content = std::move(bytes);
  return true;
}

std::string Describe(const HadithBook& book, int number) {
  // For example, two kitabs of three and two babs give "book 3 "T": 2 kitabs, 5 babs, …" followed
  // by the text-file part.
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

}  // namespace

ImportOutcome ImportHadithCsv(const std::string& root, std::string_view csvUtf8) {
  ImportOutcome outcome;
  CsvBooks parsed = HadithBooksFromCsv(csvUtf8, TextSplit::kWhenLarge);
  if (!parsed.ok()) {
    outcome.error = parsed.error;
    return outcome;
  }
  const std::string listPath = root + std::string(kBookListFile);
  const std::string configPath = root + std::string(kHadithConfigFile);
  std::optional<std::string> listBytes, configBytes;
  if (!ReadExisting(listPath, listBytes) || !ReadExisting(configPath, configBytes)) {
    outcome.error = "the library's book list or configuration cannot be read";
    return outcome;
  }
  IniDocument list(listBytes.value_or("")), config(configBytes.value_or(""));
  const std::vector<std::string> sections = list.sections();
  // The program numbers a book by its position in the list.
  for (size_t i = 0; i < sections.size(); ++i) {
    // Sections "1", "2", "4" fail at the third, naming "4".
    if (sections[i] != std::to_string(i + 1)) {
      outcome.error = std::string(kBookListFile) + " lists its books out of order (section " +
                      std::to_string(i + 1) + " is named \"" + Windows1256ToUtf8(sections[i]) +
                      "\"); number them 1, 2, 3... first";
      return outcome;
    }
  }
  for (const HadithBook& book : parsed.books) {
    for (const std::string& section : sections) {
      // Titles are compared as exact bytes.
      if (list.value(section, "kitab").value_or("") == book.title) {
        outcome.error = "line " + std::to_string(book.firstLine) +
                        ": the library already holds a book titled \"" +
                        Windows1256ToUtf8(book.title) + "\" (book " + section + ")";
        return outcome;
      }
    }
  }
  // With two books listed, two imported books become numbers 3 and 4.
  const int first = static_cast<int>(sections.size()) + 1;
  for (size_t k = 0; k < parsed.books.size(); ++k) {
    const int number = first + static_cast<int>(k);
    std::error_code error;
    // Leftover folders or kitab files under the new numbers block the import, since the new books
    // would be written over them.
    if (fs::exists(ToFsPath(root + BookFolder(number)), error) ||
        fs::exists(ToFsPath(root + KitabFile(number)), error)) {
      outcome.error = "the library already holds files of a book " + std::to_string(number) +
                      " that its book list does not name (" + BookFolder(number) + ", " +
                      KitabFile(number) + "); move them away first";
      return outcome;
    }
  }
  // Until the writes below, these changes exist only in memory.
  PutMissingTextSettings(config);
  for (size_t k = 0; k < parsed.books.size(); ++k) {
    PutBookInConfig(config, parsed.books[k], first + static_cast<int>(k));
    PutBookInList(list, parsed.books[k], first + static_cast<int>(k));
  }

  LibraryChanges changes;
  // Returning the outcome leaves the function, and the destructor of changes then undoes whatever
  // was written.
  const auto failed = [&](const std::string& what) {
    outcome.error = "could not write " + what + "; the library was left as it was";
    return outcome;
  };
  if (!changes.makeFolder(root + "/data/hadith/kitab")) return failed(root + "/data/hadith/kitab");
  for (size_t k = 0; k < parsed.books.size(); ++k) {
    const int number = first + static_cast<int>(k);
    if (!changes.makeFolder(root + BookFolder(number))) return failed(root + BookFolder(number));
    for (LibraryFile& file : BookFiles(parsed.books[k], number))
      if (!changes.write(root + file.path, std::move(file.bytes), std::nullopt))
        return failed(root + file.path);
  }
  // The book list goes last: until it names the new books, the program does not see them.
  if (!changes.write(configPath, config.bytes(), configBytes)) return failed(configPath);
  if (!changes.write(listPath, list.bytes(), listBytes)) return failed(listPath);
  // Nothing can fail after this point, so the changes are kept.
  changes.keep();
  for (size_t k = 0; k < parsed.books.size(); ++k)
    outcome.books.push_back(Describe(parsed.books[k], first + static_cast<int>(k)));
  return outcome;
}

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
