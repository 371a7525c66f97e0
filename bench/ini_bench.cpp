// INI access on a file of real size: one key per verse (6236) in 114 sections.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <unordered_map>

#include "quran/surah_table.h"
#include "ratio_report.h"
#include "storage/atomic_file.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"

namespace qalamora {
namespace {

// Builds the test file once. It has one section per surah and one key "surah_verse" per verse,
// with a value of 60 to 119 bytes. The map holds the same pairs for the hash lookup baseline. The
// fixed seed makes the bytes the same on every run.
struct Fixture {
  std::string dir, path, bytes;
  std::unordered_map<std::string, std::string> map;

  Fixture() {
    // The process id in the folder name keeps two runs at the same time from sharing one folder.
    dir =
        (std::filesystem::temp_directory_path() / ("qalamora-bench-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(dir);
    path = dir + "/text.ini";
    std::mt19937 random(7);
    for (int surah = 1; surah <= kSurahCount; ++surah) {
      bytes += "[" + std::to_string(surah) + "]\r\n";
      for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
        std::string value;
        const int length = 60 + static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i)
          value.push_back(i % 6 == 5 ? ' ' : static_cast<char>(0xC1 + random() % 26));
        const std::string key = std::to_string(surah) + "_" + std::to_string(verse);
        bytes += key + "=" + value + "\r\n";
        map[key] = value;
      }
    }
    WriteFileAtomic(path, bytes);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }
};

// Built on the first call from the first benchmark's setup, and removed at exit with the folder.
Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void HashLookup(benchmark::State& state) {
  auto& map = Data().map;
  const std::string key = "2_255";
  for (auto _ : state) benchmark::DoNotOptimize(map.find(key)->second.size());
}
BENCHMARK(HashLookup);

void Stat(benchmark::State& state) {
  struct stat st {};
  // Together with HashLookup this forms the yardstick for an unchanged read: main requires
  // StoreReadUnchanged to cost at most 10 times their sum.
  for (auto _ : state) benchmark::DoNotOptimize(::stat(Data().path.c_str(), &st));
}
BENCHMARK(Stat);

void StoreReadUnchanged(benchmark::State& state) {
  auto& store = IniStore::Shared();
  const std::string& path = Data().path;
  // A read before the loop loads the file into the store, so the loop measures only reads of a
  // file that is already parsed and unchanged.
  store.value(path, "2", "2_255");
  for (auto _ : state) benchmark::DoNotOptimize(store.value(path, "2", "2_255"));
}
BENCHMARK(StoreReadUnchanged);

// What every read cost without the cache: read the whole file and parse it.
void ParseFileForEachRead(benchmark::State& state) {
  std::string bytes;
  for (auto _ : state) {
    ReadWholeFile(Data().path, bytes);
    benchmark::DoNotOptimize(IniDocument(std::move(bytes)).value("2", "2_255"));
  }
}
BENCHMARK(ParseFileForEachRead);

void FullParse(benchmark::State& state) {
  for (auto _ : state) {
    IniDocument doc(Data().bytes);
    benchmark::DoNotOptimize(doc.bytes().data());
  }
  // Reporting bytes makes the output show parse throughput, which can be compared with InihParse
  // directly.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().bytes.size()));
}
BENCHMARK(FullParse);

void InihParse(benchmark::State& state) {
  for (auto _ : state) {
    size_t seen = 0;
    ini_parse_string(
        Data().bytes.c_str(),
        [](void* user, const char*, const char*, const char* value) {
          *static_cast<size_t*>(user) += value[0];
          return 1;
        },
        &seen);
    benchmark::DoNotOptimize(seen);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().bytes.size()));
}
BENCHMARK(InihParse);

void WriteFileOnce(benchmark::State& state) {
  const std::string target = Data().dir + "/plain.ini";
  const std::string& bytes = Data().bytes;
  for (auto _ : state) {
    // fdatasync is inside the loop so the plain write also waits for the disk, like the atomic
    // write it is compared with. Real time is used because that wait is not CPU time.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fdatasync(fd);
    ::close(fd);
  }
}
BENCHMARK(WriteFileOnce)->UseRealTime();

void AtomicWriteOneKey(benchmark::State& state) {
  auto& store = IniStore::Shared();
  int n = 0;
  for (auto _ : state)
    store.write(Data().path, "57", "57_20", n++ % 2 ? "one value" : "another value");
}
BENCHMARK(AtomicWriteOneKey)->UseRealTime();

}  // namespace
}  // namespace qalamora

// The two atLeast ratios are lower bounds: parsing per read must cost at least 1000 times an
// unchanged read, and inih must take at least half as long as IniDocument.
int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(
      argc, argv,
      {
          Ratio{"unchanged read / (hash lookup + stat)",
                "StoreReadUnchanged",
                {"HashLookup", "Stat"},
                10},
          Ratio{"parse-per-read / unchanged read",
                "ParseFileForEachRead",
                {"StoreReadUnchanged"},
                1000,
                true},
          Ratio{"inih parse time / our parse time (speed ratio)",
                "InihParse",
                {"FullParse"},
                0.5,
                true},
          Ratio{"atomic write of one key / writing the bytes once",
                "AtomicWriteOneKey/real_time",
                {"WriteFileOnce/real_time"},
                3},
      });
}
