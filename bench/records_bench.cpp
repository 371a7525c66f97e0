// Export and import of the reader's records with 10,000 tags (five on each of
// 2,000 verses, captions half Arabic), each against copying the tag file's
// bytes through an atomic write: the least any export or import must do.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ratio_report.h"
#include "records/records_export.h"
#include "records/records_import.h"
#include "records/tags.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

constexpr int kVerses = 2000, kTagsPerVerse = 5;

class BenchFolders {
 public:
  BenchFolders() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-records-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    fs::create_directories(root_ / "from" / "data");
    fs::create_directories(root_ / "to" / "data");
    std::string ini;
    for (int v = 0; v < kVerses; ++v) {
      ini += "[" + std::to_string(2 + v / 286) + "_" + std::to_string(1 + v % 286) + "]\r\n";
      for (int t = 1; t <= kTagsPerVerse; ++t)
        ini += std::to_string(t) + "=" + (t % 2 ? "\xD1\xCD\xE3\xC9 " : "Mercy ") +
               std::to_string(v * 10 + t) + "@13/12/2026\r\n";
    }
    if (!WriteFileAtomic(from("/data/bookmark.ini"), ini, false)) std::abort();
    if (!ExportRecords(ProgramFolder(from("")), json()).ok) std::abort();
  }
  ~BenchFolders() { fs::remove_all(root_); }

  std::string from(std::string_view relative) const {
    return (root_ / "from").string() + std::string(relative);
  }
  std::string to(std::string_view relative) const {
    return (root_ / "to").string() + std::string(relative);
  }
  std::string json() const { return (root_ / "records.json").string(); }

 private:
  fs::path root_;
};

BenchFolders& Folders() {
  static BenchFolders folders;
  return folders;
}

void BM_CopyTagFile(benchmark::State& state) {
  const std::string source = Folders().from("/data/bookmark.ini");
  const std::string copy = Folders().to("/data/copy.ini");
  for (auto _ : state) {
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

void BM_ImportTenThousandTags(benchmark::State& state) {
  const ProgramFolder folder(Folders().to(""));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(Folders().to(std::string(kBookmarkFile)));
    state.ResumeTiming();
    const ImportReport report = ImportRecords(folder, Folders().json());
    if (!report.ok || report.counts[0].added != kVerses * kTagsPerVerse)
      state.SkipWithError("import");
  }
}

BENCHMARK(BM_CopyTagFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTenThousandTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTenThousandTags)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(argc, argv,
                                        {Ratio{"export of 10,000 tags / copying the tag file",
                                               "BM_ExportTenThousandTags",
                                               {"BM_CopyTagFile"}},
                                         Ratio{"import of 10,000 tags / copying the tag file",
                                               "BM_ImportTenThousandTags",
                                               {"BM_CopyTagFile"}}});
}
