// The hadith importer as the windows use it: a plan shown before anything is
// written, writes that can be stopped, and an installed program's library,
// where a new book lands in the reader's folder.
#include "hadith/hadith_import.h"

#include <gtest/gtest.h>

#include <map>

#include "hadith/book_choice.h"
#include "hadith/hadith_store.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Header row plus three hadith rows for one book "n". Row 3 leaves the titles blank and stays in
// the first kitab and bab. Row 4 opens kitab 2, which gives two kitabs and three hadith.
const std::string kCsv =
    "book,book title,arabic title,kitab,kitab title,bab,bab title,printed number,chain,body,notes\n"
    "n,New Book,New Book,1,First Kitab,1,First Bab,1,chain one,body one,\n"
    "n,,,1,,1,,2,,body two,\n"
    "n,,,2,Second Kitab,1,Third Bab,7,,body seven,a note\n";

// A library that already has book section "1" (Old Book) in use, so the plan must pick 2 as the
// imported book's first number.
void WriteLibrary(const TempFolder& folder) {
  folder.writeIni(std::string(kBookListFile), {{"1", {{"inuse", "1"}, {"kitab", "Old Book"}}}});
  folder.writeIni(std::string(kHadithConfigFile), {{"indexdoc", {{"1", "1"}}}});
}

// Maps each path under root to its bytes, so comparing two maps catches any file added, removed or
// changed.
std::map<std::string, std::string> Bytes(const std::string& root) {
  std::map<std::string, std::string> bytes;
  for (auto& [path, state] : test::SnapshotFolder(root)) bytes[path] = state.bytes;
  return bytes;
}

TEST(HadithImportPlan, ShowsTheBooksAndWritesNothing) {
  TempFolder library;
  WriteLibrary(library);
  const auto before = Bytes(library.root());
  const ImportPlan plan = PlanHadithImport(library.root(), kCsv);
  ASSERT_TRUE(plan.ok()) << plan.error;
  ASSERT_EQ(plan.books.size(), 1u);
  EXPECT_EQ(plan.firstNumber, 2);
  EXPECT_EQ(plan.books[0].title, "New Book");
  EXPECT_EQ(plan.books[0].kitabs.size(), 2u);
  EXPECT_EQ(plan.books[0].hadithCount, 3);
  EXPECT_EQ(Bytes(library.root()), before);
}

TEST(HadithImportPlan, AMalformedFileNamesTheLineAndField) {
  TempFolder library;
  WriteLibrary(library);
  const ImportPlan plan =
      PlanHadithImport(library.root(), kCsv + "n,,,2,,1,,7,,body again,\n");  // line 5
  EXPECT_FALSE(plan.ok());
  EXPECT_NE(plan.error.find("line 5"), std::string::npos) << plan.error;
  EXPECT_NE(plan.error.find("printed number"), std::string::npos) << plan.error;
}

// Stopped before any one of its files, the import leaves the library byte for byte.
TEST(HadithImportWrite, StoppingAtAnyFileLeavesTheLibraryUnchanged) {
  for (bool overlaid : {false, true}) {
    // Each run stops once done reaches stopAt, so it writes stopAt files and is then refused. The
    // loop grows stopAt until it equals the file count the callback reported, and that run
    // completes.
    for (int stopAt = 0;; ++stopAt) {
      TempFolder shipped, reader;
      WriteLibrary(shipped);
      // In the overlaid case the reader's folder sits over the shipped one, and both must stay
      // unchanged.
      const ProgramFolder folder = overlaid ? ProgramFolder(shipped.root(), {reader.root(), {}})
                                            : ProgramFolder(shipped.root());
      const auto shippedBefore = Bytes(shipped.root()), readerBefore = Bytes(reader.root());
      const ImportPlan plan = PlanHadithImport(folder.Root(), kCsv);
      int total = 0;
      // The callback records the total it is told and answers false to stop the writer.
      const ImportOutcome outcome = WriteHadithImport(plan, [&](int done, int all) {
        total = all;
        return done < stopAt;
      });
      if (stopAt >= total) break;  // every stopping place was tried
      SCOPED_TRACE("overlaid " + std::to_string(overlaid) + ", stopped before file " +
                   std::to_string(stopAt));
      EXPECT_TRUE(outcome.stopped);
      EXPECT_TRUE(outcome.books.empty());
      EXPECT_EQ(Bytes(shipped.root()), shippedBefore);
      EXPECT_EQ(Bytes(reader.root()), readerBefore);
      // Read through the folder, the book list still holds only the old book's section.
      EXPECT_EQ(IniSections(folder, kBookListFile), std::vector<std::string>{"1"});
    }
  }
}

// An installed program: the shipped library is not touched; the new book is
// written below the reader's folder and read through the same relative paths.
TEST(HadithImportWrite, AnInstalledLibraryGetsTheBookInTheReadersFolder) {
  TempFolder shipped, reader;
  WriteLibrary(shipped);
  const ProgramFolder folder(shipped.root(), {reader.root(), {}});
  const auto shippedBefore = Bytes(shipped.root());
  int calls = 0;
  // The callback returns the growing call count, which is never zero, so the write is never
  // stopped. More than five calls means progress was reported repeatedly.
  const ImportOutcome outcome =
      WriteHadithImport(PlanHadithImport(folder.Root(), kCsv), [&](int, int) { return ++calls; });
  ASSERT_TRUE(outcome.ok()) << outcome.error;
  EXPECT_GT(calls, 5);
  EXPECT_EQ(Bytes(shipped.root()), shippedBefore);
  // The new book's files land only under the reader's folder.
  EXPECT_TRUE(reader.exists("/data/hadith/2/tosh1.ini"));
  EXPECT_TRUE(reader.exists("/data/hadith/kitab/2.ini"));

  // The kitab list reads through the overlay, so it shows the shipped book first and then the
  // imported one, which is checked.
  const std::vector<BookChoice> books = LoadKitabs(folder);
  ASSERT_EQ(books.size(), 2u);
  EXPECT_EQ(books[0].text, "Old Book");
  EXPECT_EQ(books[1].text, "New Book");
  EXPECT_TRUE(books[1].checked);
  const auto place = LocateHadithEntry(folder, "2_3");
  ASSERT_TRUE(place);
  EXPECT_NE(ReadIniValue(folder, place->file, place->section, "tost").find("body one"),
            std::string::npos);
  // In book 2's paging.ini, printed number 7 points at entry 7, the hadith written from the last
  // CSV row.
  EXPECT_EQ(ReadIniValue(folder, "/data/hadith/2/paging.ini", "page", "7"), "7");
}

}  // namespace
}  // namespace qalamora
