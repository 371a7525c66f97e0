// Export and import of the reader's records with 10,000 tags (five on each of
// 2,000 verses, captions half Arabic), each against copying the tag file's
// bytes through an atomic write: the least any export or import must do. The
// same 10,000 tags on one verse must import as fast: a merge is linear.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "quran/surah_table.h"
#include "ratio_report.h"
#include "records/records_export.h"
#include "records/records_import.h"
#include "records/tags.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

// kTags is 2,000 × 5 = 10,000, and ImportInto requires exactly this many added tags from either
// JSON file.
constexpr int kVerses = 2000, kTagsPerVerse = 5, kTags = kVerses * kTagsPerVerse;

// Builds one CRLF-ended INI line: the key, then a caption chosen by the parity of number (odd
// gives the non-ASCII bytes, even gives "Mercy "), then the number and a fixed suffix after '@'.
// Tag(4, 2) starts "2=Mercy 4@".
std::string Tag(int number, int key) {
  return std::to_string(key) + "=" + (number % 2 ? "\xD1\xCD\xE3\xC9 " : "Mercy ") +
         std::to_string(number) + "@13/12/2026\r\n";
}

// Five tags on each of the first 2,000 verses from surah 2 on.
std::string SpreadTags() {
  // Tag numbers run v * 10 + t, so the first verse gets 1 to 5 and the second 11 to 15, which
  // keeps every caption in the file distinct.
  std::string ini;
  int surah = 2, verse = 1;
  for (int v = 0; v < kVerses; ++v) {
    ini += "[" + std::to_string(surah) + "_" + std::to_string(verse) + "]\r\n";
    for (int t = 1; t <= kTagsPerVerse; ++t) ini += Tag(v * 10 + t, t);
    // After a surah's last verse the walk moves to verse 1 of the next surah, so every section
    // names a verse that exists.
    if (++verse > SurahVerseCount(surah)) ++surah, verse = 1;
  }
  return ini;
}

std::string OneVerseTags() {
  // All 10,000 keys go into one section, and keys 1 to 10,000 are distinct within it.
  std::string ini = "[2_255]\r\n";
  for (int t = 1; t <= kTags; ++t) ini += Tag(t, t);
  return ini;
}

class BenchFolders {
 public:
  // Both fixtures are built once here. The tag files are written into "from" and "one" and then
  // exported to two JSON files beside the folders, which the import benchmarks read. Any failure
  // aborts, because no benchmark could run without them.
  BenchFolders() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-records-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the name of the created
    // directory.
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    for (const char* name : {"from", "one", "to"}) fs::create_directories(root_ / name / "data");
    if (!WriteFileAtomic(from(kBookmarkFile), SpreadTags(), false) ||
        !WriteFileAtomic(in("one", kBookmarkFile), OneVerseTags(), false) ||
        !ExportRecords(ProgramFolder(from("")), json()).ok ||
        !ExportRecords(ProgramFolder(in("one", "")), oneVerseJson()).ok)
      std::abort();
  }
  ~BenchFolders() { fs::remove_all(root_); }

  // Joins by plain string concatenation, so relative must start with a separator. An empty
  // relative gives the folder itself, which is how the ProgramFolder roots are made.
  std::string in(const char* folder, std::string_view relative) const {
    return (root_ / folder).string() + std::string(relative);
  }
  std::string from(std::string_view relative) const { return in("from", relative); }
  std::string to(std::string_view relative) const { return in("to", relative); }
  std::string json() const { return (root_ / "records.json").string(); }
  std::string oneVerseJson() const { return (root_ / "one-verse.json").string(); }

 private:
  fs::path root_;
};

BenchFolders& Folders() {
  // Built on the first call, which each benchmark makes before its timed loop, and removed at
  // program exit.
  static BenchFolders folders;
  return folders;
}

void BM_CopyTagFile(benchmark::State& state) {
  const std::string source = Folders().from(kBookmarkFile);
  const std::string copy = Folders().to("/data/copy.ini");
  for (auto _ : state) {
    // The same copy is overwritten on every iteration, so only one read and one atomic write are
    // timed.
    std::string bytes;
    if (!ReadWholeFile(source, bytes) || !WriteFileAtomic(copy, bytes)) state.SkipWithError("copy");
  }
}

void BM_ExportTenThousandTags(benchmark::State& state) {
  const ProgramFolder folder(Folders().from(""));
  const std::string file = Folders().to("/out.json");
  for (auto _ : state)
    if (!ExportRecords(folder, file).ok) state.SkipWithError("export");
}

void ImportInto(benchmark::State& state, const std::string& json) {
  const ProgramFolder folder(Folders().to(""));
  for (auto _ : state) {
    // The destination's tag file is deleted without timing, so every iteration starts from the
    // same state with no tag file, which the added == kTags check assumes.
    state.PauseTiming();
    fs::remove(Folders().to(std::string(kBookmarkFile)));
    state.ResumeTiming();
    const ImportReport report = ImportRecords(folder, json);
    // Only counts[0].added is checked, and it must equal the 10,000 tags in the JSON.
    if (!report.ok || report.counts[0].added != kTags) state.SkipWithError("import");
  }
}

void BM_ImportTenThousandTags(benchmark::State& state) { ImportInto(state, Folders().json()); }

void BM_ImportTenThousandTagsOfOneVerse(benchmark::State& state) {
  ImportInto(state, Folders().oneVerseJson());
}

BENCHMARK(BM_CopyTagFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTenThousandTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTenThousandTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTenThousandTagsOfOneVerse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  // Each Ratio gives a line, the benchmark measured and the one it is divided by. Only the
  // one-verse ratio also passes 3.
  return qalamora::bench::RunWithRatios(argc, argv,
                                        {Ratio{"export of 10,000 tags / copying the tag file",
                                               "BM_ExportTenThousandTags",
                                               {"BM_CopyTagFile"}},
                                         Ratio{"import of 10,000 tags / copying the tag file",
                                               "BM_ImportTenThousandTags",
                                               {"BM_CopyTagFile"}},
                                         // Quadratic, the one verse took 19 times as long.
                                         Ratio{"import of 10,000 tags of one verse / of 2,000 "
                                               "verses",
                                               "BM_ImportTenThousandTagsOfOneVerse",
                                               {"BM_ImportTenThousandTags"},
                                               3}});
}
