// The searches against a raw substring scan (memmem) of the same bytes held in
// memory: the Arabic search of a two-letter query over every verse of qur_a and
// the translation search over one translation, on the built default data
// folder (skipped when it is not built); and the merged hadith search over
// every kitab of a generated 7,000-hadith book against the INI reads it makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "ratio_report.h"
#include "search/hadith_search.h"
#include "search/verse_search.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "support/generated_hadith_library.h"
#include "text/windows1256.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

const std::string kProgram = QALAMORA_PROGRAM_DIR;
const std::string kTwoLetters = "\xC7\xE1";  // alif lam

bool DataBuilt() { return fs::exists(ProgramFolder(kProgram).Path(TextFilePath("qur_a"))); }

VerseSearchScope WholeText(const std::string& id) {
  VerseSearchScope scope{{{id, id}}, {}, false};
  for (int surah = 1; surah <= kSurahCount; ++surah) scope.surahs.push_back(surah);
  return scope;
}

// Every verse of a text as read, each in its own string, as a scan would hold them.
const std::vector<std::string>& VersesOf(const std::string& id) {
  static std::map<std::string, std::vector<std::string>> cache;
  auto [it, added] = cache.try_emplace(id);
  if (added) {
    const ProgramFolder folder(kProgram);
    for (int surah = 1; surah <= kSurahCount; ++surah)
      for (int v = 1; v <= SurahVerseCount(surah); ++v)
        it->second.push_back(ReadFile(folder, std::to_string(surah) + "_" + std::to_string(v), id,
                                      std::to_string(surah)));
  }
  return it->second;
}

void Search(benchmark::State& state, const std::string& id, const std::string& query) {
  if (!DataBuilt()) {
    state.SkipWithError("the default data folder is not built");
    return;
  }
  const ProgramFolder folder(kProgram);
  const VerseSearchScope scope = WholeText(id);
  const bool stop = false;
  const std::string utf8Query = Windows1256ToUtf8(query);
  int64_t hits = 0;
  for (auto _ : state)
    hits = SearchVerses(folder, utf8Query, scope, stop, [](const VerseHit& hit, int64_t) {
             benchmark::DoNotOptimize(hit.text.data());
           }).count;
  state.counters["hits"] = static_cast<double>(hits);
}

void RawScan(benchmark::State& state, const std::string& id, const std::string& query) {
  if (!DataBuilt()) {
    state.SkipWithError("the default data folder is not built");
    return;
  }
  const std::vector<std::string>& verses = VersesOf(id);
  int64_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const std::string& verse : verses)
      hits += ::memmem(verse.data(), verse.size(), query.data(), query.size()) != nullptr;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK_CAPTURE(Search, arabic, std::string("qur_a"), kTwoLetters)
    ->Name("BM_ArabicSearch")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawScan, arabic, std::string("qur_a"), kTwoLetters)
    ->Name("BM_RawScanArabic")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, translation, std::string("wardan"), std::string("mercy"))
    ->Name("BM_TranslationSearch")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawScan, translation, std::string("wardan"), std::string("mercy"))
    ->Name("BM_RawScanTranslation")
    ->Unit(benchmark::kMillisecond);

class GeneratedLibrary {
 public:
  GeneratedLibrary() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-search-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    test::WriteGeneratedLibrary(root_, 1);
  }
  ~GeneratedLibrary() { fs::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

const GeneratedLibrary& Library() {
  static GeneratedLibrary library;
  return library;
}

// Every kitab of the book, picked into "Selected Chapters" in order. The query
// (lam lam) is in the body of every hadith, so each gives a row.
HadithSearchScope MergedBook(const ProgramFolder& folder) {
  HadithSearchScope scope;
  scope.merged = true;
  for (const HadithChapter& chapter : BookChapters(folder, "1"))
    scope.chapters.push_back(MergedChapter(folder, "1_" + chapter.kitabEntry));
  return scope;
}

void BM_MergedHadithSearch(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  const HadithSearchScope scope = MergedBook(folder);
  const bool stop = false;
  int64_t hits = 0;
  for (auto _ : state)
    hits = SearchHadith(folder, "\xE1\xE1", scope, stop, [](const HadithHit& hit, int64_t) {
             benchmark::DoNotOptimize(hit.text.data());
           }).count;
  state.counters["hits"] = static_cast<double>(hits);
}

// The store reads the merged search makes, without the matching.
void BM_IniReadsOfMergedSearch(benchmark::State& state) {
  const ProgramFolder folder(Library().root());
  const HadithSearchScope scope = MergedBook(folder);
  IniStore& store = IniStore::Shared();
  const std::string kitabFile = folder.Path(KitabFilePath("1")),
                    loc = folder.Path(LocFilePath("1"));
  for (auto _ : state) {
    for (const HadithChapter& chapter : scope.chapters)
      for (const std::string& babKey : store.keys(kitabFile, chapter.kitabEntry)) {
        const std::string bab = store.value(kitabFile, chapter.kitabEntry, babKey).value_or("");
        for (const std::string& locKey : store.keys(loc, bab)) {
          const std::string key = "1_" + store.value(loc, bab, locKey).value_or("");
          benchmark::DoNotOptimize(GetHadithValue(folder, key, "hadno"));
          benchmark::DoNotOptimize(GetHadithText(folder, key));
        }
      }
  }
}

BENCHMARK(BM_MergedHadithSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniReadsOfMergedSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(
      argc, argv,
      {Ratio{"Arabic search, two letters, all of qur_a / memmem of its verses",
             "BM_ArabicSearch",
             {"BM_RawScanArabic"},
             3.0},
       Ratio{"translation search of wardan / memmem of its verses",
             "BM_TranslationSearch",
             {"BM_RawScanTranslation"},
             3.0},
       Ratio{"merged hadith search of a 7,000-hadith book / its INI reads",
             "BM_MergedHadithSearch",
             {"BM_IniReadsOfMergedSearch"}}});
}
