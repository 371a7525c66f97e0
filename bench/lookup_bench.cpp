// The lookup language and extraction: a whole surah as one range, the
// Makiyyah filter's tree, and the extraction page of 300 verses with two
// translations; each against a baseline of the same run (the same nodes built
// directly, the surah tree, the verse reads the page makes).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lookup/extract_page.h"
#include "lookup/lookup_run.h"
#include "lookup/surah_type_filter.h"
#include "quran/surah_table.h"
#include "quran/verse_nodes.h"
#include "quran/verse_text.h"
#include "ratio_report.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/string_edit.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

// BenchFolder writes a text file for each of these ids, and both extraction benchmarks pass or
// read the same two.
constexpr const char* kTranslations[] = {"english", "malay"};

// A program folder with the Arabic text and two translations of surahs 2 and 3.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-lookup-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    // All three texts are marked available, and each has a language and a direction entry.
    Write(kCatalogueFile,
          "[qur_a]\r\navail=1\r\nlang=ar\r\ndir=rtl\r\n[english]\r\navail=1\r\nlistname=English\r\n"
          "lang=en\r\ndir=ltr\r\n[malay]\r\navail=1\r\nlistname=Malay\r\nlang=ms\r\ndir=ltr\r\n");
    const ProgramFolder folder(root_);
    using enum Setting;
    for (const auto& [setting, value] : {std::pair{kExtWQuran, "1"},
                                         {kExtractPng, "0"},
                                         {kArabFontSize, "28"},
                                         {kArabFontColor, "black"},
                                         {kAjamFontType, "Arial"},
                                         {kAjamFontSize, "20"},
                                         {kAjamFontColor, "blue"}})
      WriteSetting(folder, setting, value);
    // Each text gets sections 2 and 3 with every verse of both surahs. Each value is 220 copies of
    // one byte: the Arabic text, picked by its leading 'q', uses one byte and the translations use
    // 'w'.
    for (const char* text : {"qur_a", kTranslations[0], kTranslations[1]}) {
      std::string file;
      for (int surah : {2, 3}) {
        file += "[" + std::to_string(surah) + "]\r\n";
        for (int verse = 1; verse <= SurahVerseCount(surah); ++verse)
          file += std::to_string(surah) + "_" + std::to_string(verse) + "=" +
                  std::string(220, text[0] == 'q' ? '\xC7' : 'w') + "\r\n";
      }
      Write(TextFilePath(text), file);
    }
  }
  ~BenchFolder() { fs::remove_all(root_); }

  const std::string& root() const { return root_; }

 private:
  void Write(std::string_view relative, const std::string& bytes) const {
    const fs::path path = ToFsPath(root_ + std::string(relative));
    // Missing parent folders are created first, so a relative path several folders deep can be
    // written in one call.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string root_;
};

// files is constructed before folder, so the root exists when the ProgramFolder is made, and
// statics are destroyed in reverse order at exit.
const ProgramFolder& Folder() {
  static BenchFolder files;
  static const ProgramFolder folder(files.root());
  return folder;
}

void BM_LookupWholeBaqarah(benchmark::State& state) {
  size_t nodes = 0;
  // One range covering verses 1 to 286 of surah 2.
  for (auto _ : state) nodes = ExecuteLookup(Folder(), "1-286:2").nodes.size();
  state.counters["nodes"] = static_cast<double>(nodes);
}

// The same 287 nodes appended directly.
void BM_NodesOfBaqarahDirectly(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<TreeNodeData> nodes;
    // One root node plus 286 verse nodes under "root_2", the 287 nodes the lookup is compared
    // with.
    nodes.push_back({"root_2", "2 - " + SurahName(2), "", true, false, std::nullopt});
    for (int verse = 1; verse <= 286; ++verse) {
      const std::string n = std::to_string(verse);
      nodes.push_back({"2_" + n, "Ayat " + n, "root_2", false, false, std::nullopt});
    }
    benchmark::DoNotOptimize(nodes);
  }
}

void BM_MakkiyahFilter(benchmark::State& state) {
  size_t nodes = 0;
  // Only the node count of the last iteration is kept as a counter.
  for (auto _ : state) nodes = CreateLookupMadMak(Folder(), "1").result.nodes.size();
  state.counters["nodes"] = static_cast<double>(nodes);
}

// The surah navigator: all 114 surahs and 6236 verses as nodes.
void BM_SurahTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(createQuranDir());
}

// Built once on first use, outside any timed loop: verses 1 to 286 of surah 2 and 1 to 14 of surah
// 3, 300 verses in all.
const std::string& ExtractItems() {
  static const std::string list =
      ExtractList(Folder(), ExecuteLookup(Folder(), "1-286:2;1-14:3").nodes);
  return list;
}

void BM_ExtractPage300VersesTwoTranslations(benchmark::State& state) {
  const std::vector<std::string> texts(std::begin(kTranslations), std::end(kTranslations));
  size_t bytes = 0;
  for (auto _ : state) bytes = BuildExtractPage(Folder(), ExtractItems(), texts).html.size();
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The verse reads the page makes: the Arabic text and both translations.
void BM_VerseReadsOfExtractPage(benchmark::State& state) {
  const std::string& list = ExtractItems();
  for (auto _ : state) {
    for (const std::string& key : Split(list, ";")) {
      // A key "surah_verse" is turned into "verse:surah" for GetQuranText; for example, "2_255"
      // becomes "255:2". ReadTextEntry takes the key as it is.
      const std::string surah = key.substr(0, key.find('_'));
      benchmark::DoNotOptimize(GetQuranText(Folder(), key.substr(key.find('_') + 1) + ":" + surah));
      for (const char* text : kTranslations)
        benchmark::DoNotOptimize(ReadTextEntry(Folder(), text, key));
    }
  }
}

// Each baseline is registered just before the benchmark it is compared with in main.
BENCHMARK(BM_NodesOfBaqarahDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupWholeBaqarah)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurahTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakkiyahFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerseReadsOfExtractPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractPage300VersesTwoTranslations)->Unit(benchmark::kMillisecond);

}  // namespace

// All three bounds are upper bounds: 10 for the lookup and for the filter, and 15 for the
// extraction page against its verse reads.
int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(
      argc, argv,
      {Ratio{"lookup 1-286:2 / its nodes appended directly",
             "BM_LookupWholeBaqarah",
             {"BM_NodesOfBaqarahDirectly"},
             10.0},
       Ratio{"Makiyyah filter (4,699 nodes) / surah tree (6,350 nodes)",
             "BM_MakkiyahFilter",
             {"BM_SurahTree"},
             10.0},
       Ratio{"extraction page, 300 verses, two translations / its verse reads",
             "BM_ExtractPage300VersesTwoTranslations",
             {"BM_VerseReadsOfExtractPage"},
             15.0}});
}
