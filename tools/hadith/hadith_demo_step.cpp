// The demonstration hadith library: books 1 and 2 of the library, built from
// the CSV files in tools/assets/hadith-demo/ with the importer's own layout code.
#include <optional>

#include "common/content_steps.h"
#include "common/shipped_file.h"
#include "hadith/hadith_csv_books.h"
#include "hadith/hadith_library_check.h"
#include "hadith/hadith_library_files.h"
#include "storage/atomic_file.h"
#include "text/windows1256.h"

namespace qalamora::data {
namespace {

// Each file must parse to exactly one book; the array's order gives the books numbers 1 and 2.
const char* const kDemoSources[] = {"book1.csv", "book2.csv"};
// Every demonstration title begins so; a book that does not is the reader's own.
constexpr std::string_view kDemoTitleStart = "Demonstration";

bool LoadDemoBooks(const DataContext& ctx, std::vector<HadithBook>& books) {
  for (const char* name : kDemoSources) {
    const std::string path = ctx.source + "/assets/hadith-demo/" + name;
    std::string text;
    if (!ReadWholeFile(path, text)) {
      ctx.err << "cannot read " << path << "\n";
      return false;
    }
    CsvBooks parsed = HadithBooksFromCsv(text, TextSplit::kAlways);
    // The message is the parser's error, or the one-book rule when the parse succeeded.
    if (!parsed.ok() || parsed.books.size() != 1) {
      ctx.err << path << ": " << (parsed.ok() ? "must hold exactly one book" : parsed.error)
              << "\n";
      return false;
    }
    books.push_back(std::move(parsed.books.front()));
  }
  return true;
}

// Reports a failed write and returns whether the write succeeded; kUnchanged counts as success.
bool Written(const DataContext& ctx, const std::string& path, ShippedWrite result) {
  if (result == ShippedWrite::kFailed) ctx.err << "cannot write " << path << "\n";
  return result != ShippedWrite::kFailed;
}

}  // namespace

bool BuildDemoHadithLibrary(const DataContext& ctx) {
  std::vector<HadithBook> books;
  if (!LoadDemoBooks(ctx, books)) return false;
  const std::string listPath = ctx.root + std::string(kBookListFile);
  const std::string configPath = ctx.root + std::string(kHadithConfigFile);
  std::string listBytes, configBytes;
  // The results are ignored on purpose, since an unreadable or missing file leaves empty bytes and
  // so an empty document.
  ReadWholeFile(ToFsPath(listPath), listBytes);
  ReadWholeFile(ToFsPath(configPath), configBytes);
  IniDocument list(listBytes), config(configBytes);
  // Books imported into a library that was built without the demonstration
  // take its places; they are never overwritten.
  for (size_t i = 0; i < books.size(); ++i) {
    const std::string section = std::to_string(i + 1);
    const std::optional<std::string> title = list.value(section, "kitab");
    // rfind(prefix, 0) == 0 tests whether the title starts with the prefix. A missing title does
    // not stop the build, but any other title stops it before anything is written, and the step
    // still succeeds.
    if (title && title->rfind(kDemoTitleStart, 0) != 0) {
      ctx.log << "qalamora-data: book " << section << " of the hadith library is \""
              << Windows1256ToUtf8(*title) << "\"; the demonstration books are left out\n";
      return true;
    }
  }
  PutMissingTextSettings(config);
  bool ok = true;
  for (size_t i = 0; i < books.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    for (LibraryFile& file : BookFiles(books[i], number))
      ok = Written(ctx, file.path, WriteShippedIni(ctx.root + file.path, std::move(file.bytes))) &&
           ok;
    PutBookInList(list, books[i], number);
    PutBookInConfig(config, books[i], number);
  }
  // The configuration is written before the book list.
  ok = Written(ctx, configPath, WriteShippedIni(configPath, config.bytes())) && ok;
  ok = Written(ctx, listPath, WriteShippedIni(listPath, list.bytes())) && ok;
  return ok;
}

bool VerifyHadithLibrary(const DataContext& ctx) {
  const std::vector<std::string> problems = CheckHadithLibrary(ctx.root);
  for (const std::string& line : problems) ctx.err << line << "\n";
  return problems.empty();
}

}  // namespace qalamora::data
