// The hadith library on six generated books of 7,000 hadith in 60 kitabs each,
// written in the importer's layout: the bab tree of the largest kitab and the
// book tree (both from files not yet read, as when the reader opens them), and
// the hadith page; each against the INI reads it makes, read directly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hadith/hadith_page.h"
#include "hadith/hadith_session.h"
#include "hadith/hadith_settings.h"
#include "hadith/hadith_store.h"
#include "hadith/hadith_trees.h"
#include "ratio_report.h"
#include "storage/cinifile.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "support/generated_hadith_library.h"
#include "text/number_rules.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

// Passed to WriteGeneratedLibrary and used as the upper book number in IniReadsOfBookTree, so the
// generated library and the counted reads cover the same books.
constexpr int kBooks = 6;

using Layout = test::GeneratedLayout;
// PageBab picks its kitab, bab and hadith numbers from this layout, so they match what
// WriteGeneratedLibrary wrote.
const Layout& TheLayout() { return test::GeneratedBookLayout(); }

// One temporary library shared by every benchmark through Library(). It is generated on the first
// call and removed when static objects are destroyed at exit.
class BenchLibrary {
 public:
  BenchLibrary() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer.
    // With no folder no benchmark could run, hence the abort.
    std::string pattern = (fs::temp_directory_path() / "qalamora-hadith-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    test::WriteGeneratedLibrary(root_, kBooks);
  }
  ~BenchLibrary() { fs::remove_all(root_); }

  const std::string& root() const { return root_; }

  // Changes every file of the library (a blank line at its end) and dates it
  // in the past, so the next read parses it again as a first read would.
  void touch() {
    // Each call stamps a time one second later than the previous one, all about an hour in the
    // past, so two touches in a row never leave a file with the same time.
    ++ticks_;
    const auto when =
        fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(ticks_);
    for (const auto& file : fs::recursive_directory_iterator(root_)) {
      if (!file.is_regular_file()) continue;
      // Opening in append mode adds the bytes at the end, and binary mode writes exactly these two
      // bytes, so the file's size changes as well as its time.
      std::ofstream(file.path(), std::ios::binary | std::ios::app) << "\r\n";
      fs::last_write_time(file.path(), when);
    }
  }

 private:
  std::string root_;
  int ticks_ = 0;
};

// A function-local static is built on the first call. That call comes from a benchmark's setup
// before its timed loop, so generation is never timed.
BenchLibrary& Library() {
  static BenchLibrary library;
  return library;
}

// The kitab key given to GetBabinKitab. IniReadsOfBabTree reaches the same kitab through book "1"
// and section "1" of its kitab file.
const std::string kLargestKitab = "1_1";

void BabTree(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  // Argument 1 touches the files before each iteration, with timing paused, so each timed read
  // starts from changed files. Argument 0 lets the files stay as read after the first iteration.
  const bool cold = state.range(0) != 0;
  size_t nodes = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      Library().touch();
      state.ResumeTiming();
    }
    // Only the last iteration's count is reported as a counter.
    nodes = GetBabinKitab(folder, kLargestKitab, nullptr).nodes.size();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}

// Every read GetBabinKitab makes for the largest kitab, in its order.
void IniReadsOfBabTree(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  const bool cold = state.range(0) != 0;
  const std::string kitabFile = KitabFilePath("1"), loc = LocFilePath("1");
  const std::string text1 = HadithTextFilePath("1", 1), text2 = HadithTextFilePath("1", 2);
  size_t reads = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      Library().touch();
      state.ResumeTiming();
    }
    // The count starts at 1 for the IniKeys call on the kitab file. Each bab adds 2 (its value and
    // the keys of its section), and each hadith adds 3. For example, 2 babs of 3 hadith give 1 +
    // 2×2 + 6×3 = 23.
    reads = 1;
    for (const std::string& label : IniKeys(folder, kitabFile, "1")) {
      const std::string bab = ReadIniValue(folder, kitabFile, "1", label);
      reads += 2;
      for (const std::string& name : IniKeys(folder, loc, bab)) {
        const std::string entry = ReadIniValue(folder, loc, bab, name);
        // tos is read again for every hadith and counted as one of its three reads. Entries
        // numbered below tos are read from text file 1, the rest from file 2; with tos 3500, entry
        // 3499 uses text1 and 3500 uses text2. An entry that does not parse counts as 0.
        const int tos = RoundedNumber(GetConfigH(folder, "1", "tos")).value_or(0);
        const std::string& text = RoundedNumber(entry).value_or(0) < tos ? text1 : text2;
        benchmark::DoNotOptimize(ReadIniValue(folder, text, entry, "hadno"));
        reads += 3;
      }
    }
  }
  state.counters["ini_reads"] = static_cast<double>(reads);
}

// Both warm runs are registered before both runs on touched files, and the "/0" and "/1" suffixes
// are the names main's ratios look up.
BENCHMARK(IniReadsOfBabTree)->Name("BM_IniReadsOfBabTree")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BabTree)->Name("BM_BabTreeOfLargestKitab")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(IniReadsOfBabTree)->Name("BM_IniReadsOfBabTree")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BabTree)->Name("BM_BabTreeOfLargestKitab")->Arg(1)->Unit(benchmark::kMillisecond);

void BookTree(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  size_t nodes = 0;
  // Every iteration reads touched files; there is no warm variant of the book tree.
  for (auto _ : state) {
    state.PauseTiming();
    Library().touch();
    state.ResumeTiming();
    nodes = CrHadithTw(folder, nullptr).nodes.size();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}

// Every read CrHadithTw makes for the six books, in its order.
void IniReadsOfBookTree(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  const std::string list(kBookListFile);
  size_t reads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Library().touch();
    state.ResumeTiming();
    reads = 0;
    // Pass 0 reads "inuse" and "kitab" of each book. Pass 1 reads "inuse" again, then for each
    // section of the book's kitab file reads tos and that kitab's heading. With 60 sections per
    // kitab file that is 12 + 6 × (1 + 60×2) = 738 reads; the sections() call itself is not
    // counted.
    for (int pass = 0; pass < 2; ++pass) {
      for (int book = 1; book <= kBooks; ++book) {
        const std::string b = std::to_string(book);
        benchmark::DoNotOptimize(ReadIniValue(folder, list, b, "inuse"));
        ++reads;
        if (pass == 0) {
          benchmark::DoNotOptimize(ReadIniValue(folder, list, b, "kitab"));
          ++reads;
          // The kitab loop below belongs to pass 1 only.
          continue;
        }
        const std::string kitabFile = KitabFilePath(b);
        for (const std::string& kitab : IniStore::Shared().sections(folder.Path(kitabFile))) {
          const int tos = RoundedNumber(GetConfigH(folder, b, "tos")).value_or(0);
          // The same rule as the bab tree: a kitab numbered below the book's tos is read from text
          // file 1, otherwise from file 2.
          const std::string text =
              HadithTextFilePath(b, RoundedNumber(kitab).value_or(0) < tos ? 1 : 2);
          benchmark::DoNotOptimize(ReadIniValue(folder, text, kitab, "kitab"));
          reads += 2;
        }
      }
    }
  }
  state.counters["ini_reads"] = static_cast<double>(reads);
}

BENCHMARK(IniReadsOfBookTree)->Name("BM_IniReadsOfBookTree")->Unit(benchmark::kMillisecond);
BENCHMARK(BookTree)->Name("BM_BookTreeSixBooks")->Unit(benchmark::kMillisecond);

// A hadith in the middle of the largest kitab; the page reads its bab and kitab
// headings too.
const Layout::Bab& PageBab() { return TheLayout().kitabs[0].babs[25]; }

// The session points at kitab "1" and PageBab's bab, and the key joins book "1" with the fourth
// hadith number of that bab. Nothing is touched, so after the first build the files are only read
// again as unchanged.
void BM_HadithPage(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  HadithSession session;
  session.currentKitabEntry = "1";
  session.currentBabEntry = std::to_string(PageBab().entry);
  const std::string key = "1_" + std::to_string(PageBab().hadith[3]);
  for (auto _ : state) benchmark::DoNotOptimize(BuildHadithPage(folder, session, key));
}

// Every read BuildHadithPage makes, in its order.
void BM_IniReadsOfHadithPage(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  const std::string entry = std::to_string(PageBab().hadith[3]);
  const std::string bab = std::to_string(PageBab().entry);
  const std::string config(kHadithConfigFile);
  const std::string text1 = HadithTextFilePath("1", 1), text2 = HadithTextFilePath("1", 2);
  // Reads tos from section "1" of the config file on each call. It then picks a text file by the
  // same below-tos rule and reads each given key in the entry's section.
  const auto entryReads = [&](const std::string& number, std::initializer_list<const char*> keys) {
    const int tos = RoundedNumber(ReadIniValue(folder, config, "1", "tos")).value_or(0);
    const std::string& text = RoundedNumber(number).value_or(0) < tos ? text1 : text2;
    for (const char* key : keys) benchmark::DoNotOptimize(ReadIniValue(folder, text, number, key));
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadHadithSetting(folder, HadithSetting::kBackground));
    // For the hadith, its bab and kitab "1", in that order: a key listing, then hadno and tost.
    for (const std::string& number : {entry, bab, std::string("1")}) {
      benchmark::DoNotOptimize(IniStore::Shared().keys(folder.Path(text1), number));
      entryReads(number, {"hadno", "tost"});
    }
    using enum HadithSetting;
    for (const HadithSetting setting : {kSanad, kMatan, kNotes, kSunan, kKitab, kBab, kTextSize})
      benchmark::DoNotOptimize(ReadHadithSetting(folder, setting));
    benchmark::DoNotOptimize(ReadIniValue(folder, config, "1", "arab"));
    // The hadith's hadno is read a second time.
    entryReads(entry, {"hadno"});
    benchmark::DoNotOptimize(ReadIniValue(folder, config, "dir", "1"));
  }
}

BENCHMARK(BM_IniReadsOfHadithPage);
BENCHMARK(BM_HadithPage);

}  // namespace

// Only the hadith page ratio has a bound (2.0). The three tree ratios are printed without
// affecting the exit status.
int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(
      argc, argv,
      {Ratio{"bab tree of the largest kitab / its INI reads",
             "BM_BabTreeOfLargestKitab/0",
             {"BM_IniReadsOfBabTree/0"}},
       Ratio{"bab tree, files not yet read / its INI reads",
             "BM_BabTreeOfLargestKitab/1",
             {"BM_IniReadsOfBabTree/1"}},
       Ratio{"book tree of six books, files not yet read / its INI reads",
             "BM_BookTreeSixBooks",
             {"BM_IniReadsOfBookTree"}},
       Ratio{"hadith page / its INI reads", "BM_HadithPage", {"BM_IniReadsOfHadithPage"}, 2.0}});
}
