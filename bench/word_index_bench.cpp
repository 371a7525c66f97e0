// The word index on a generated index of the real one's size: the word list of
// the largest group (3,048 words) with its progress reported, and the verse
// list of a word with 100 verses, the most a listed word has; each against the
// INI reads it makes, read directly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "ratio_report.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "wordindex/verse_list.h"
#include "wordindex/word_list.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

// Group 32 gets this many words, and each of the other 31 groups, 2 to 33, gets 560.
constexpr int kLargestGroupWords = 3048;
constexpr int kMostVerses = 100;
const std::string kLargestGroup = "32";
// The key of word 0 in group 32, followed by "@32". That word is the one given kMostVerses
// references.
const std::string kFrequentWord = "w32x0@32";

// An Arabic-looking word of the program's code page, distinct for each n.
std::string Word(int n) {
  // The middle bytes are n's base-20 digits, lowest first, each added to one fixed byte, between a
  // fixed first and last byte. n = 0 gives only the two outer bytes, while n = 21 gives two middle
  // bytes, each the fixed byte plus 1. Because the top digit is never zero, each n gives a
  // distinct word.
  std::string word = "\xE6";
  for (; n > 0; n /= 20) word += static_cast<char>('\xC7' + n % 20);
  return word + "\xE5";
}

class BenchIndex {
 public:
  BenchIndex() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-words-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    // The list and heading files get the same section and entry for each word. All groups share
    // the one [pos] map section, and their keys never collide because each key carries the group
    // number.
    std::string list, heading, map = "[pos]\r\n";
    for (int group = 2; group <= 33; ++group) {
      list += "[" + std::to_string(group) + "]\r\n";
      heading += "[" + std::to_string(group) + "]\r\n";
      const int words = group == 32 ? kLargestGroupWords : 560;
      for (int w = 0; w < words; ++w) {
        const std::string key = "w" + std::to_string(group) + "x" + std::to_string(w);
        list += key + "=" + Word(w) + "\r\n";
        heading += key + "=" + Word(w) + "\r\n";
        // Word 0 of each group gets 100 references, and every other word gets 1 + w % 7, from 1 to
        // 7. For example, w = 9 gets 3.
        map += key + "=" + References(w == 0 ? kMostVerses : 1 + w % 7, w) + "\r\n";
      }
    }
    Write("/data/mujam/mujamtext.ini", list);
    Write("/data/mujam/mujamtextt.ini", heading);
    Write("/data/mujam/maps.ini", map);
    // chaps.ini names each surah, and qurc.ini holds one section per surah with the verse text
    // that the verse list reads.
    std::string chaps = "[surah]\r\n", qurc;
    for (int surah = 1; surah <= kSurahCount; ++surah) {
      chaps += std::to_string(surah) + "=" + Word(surah + 1000) + "\r\n";
      qurc += "[" + std::to_string(surah) + "]\r\n";
      for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
        qurc += std::to_string(surah) + "_" + std::to_string(verse) + "=";
        // Each verse holds 25 words. For verse 1 these are Word(31), Word(38) and so on up to
        // Word(192), then Word(0).
        for (int w = 0; w < 24; ++w) qurc += Word(verse * 31 + w * 7) + " ";
        qurc += Word(0) + "\r\n";  // the frequent word closes every verse
      }
    }
    Write("/data/mujam/chaps.ini", chaps);
    Write("/data/translation/qurc.ini", qurc);
  }
  ~BenchIndex() { fs::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  // `count` references, spread over the surahs, each ended by ",".
  static std::string References(int count, int seed) {
    // The i-th reference is verse 1 + i % (that surah's verse count) of surah 1 + (seed + 13i) %
    // kSurahCount, written verse first. For seed 0 and i 0 this gives "1:1,".
    std::string refs;
    for (int i = 0; i < count; ++i) {
      const int surah = 1 + (seed + i * 13) % kSurahCount;
      refs += std::to_string(1 + i % SurahVerseCount(surah)) + ":" + std::to_string(surah) + ",";
    }
    return refs;
  }
  void Write(const std::string& relative, const std::string& bytes) {
    // relative starts with '/' and is appended as text.
    const fs::path path = root_ + relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string root_;
};

const BenchIndex& Index() {
  // Built on first use, before any timed loop, and deleted at exit.
  static BenchIndex index;
  return index;
}

void WordListOfLargestGroup(benchmark::State& state) {
  const ProgramFolder folder(Index().root());
  std::string label;
  int steps = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    // What the progress bar and label are handed for every word.
    bytes = BuildWordList(folder, kLargestGroup, [&](int value, int, const std::string& text) {
              steps = value;
              label = text;
            }).html.size();
  }
  state.counters["words"] = steps;
  state.counters["bytes"] = static_cast<double>(bytes);
}

void IniReadsOfWordList(benchmark::State& state) {
  const ProgramFolder folder(Index().root());
  const std::string file = "\\data\\mujam\\mujamtext.ini";
  for (auto _ : state) {
    // Lists group 32's keys, then reads each key's value with a separate call.
    for (const std::string& key : IniKeys(folder, file, kLargestGroup))
      benchmark::DoNotOptimize(ReadIniValue(folder, file, kLargestGroup, key));
  }
}

void VerseListOfFrequentWord(benchmark::State& state) {
  const ProgramFolder folder(Index().root());
  size_t bytes = 0;
  // Only the size of the last page is kept, for the bytes counter.
  for (auto _ : state) bytes = BuildVerseList(folder, kFrequentWord).html.size();
  state.counters["bytes"] = static_cast<double>(bytes);
}

void IniReadsOfVerseList(benchmark::State& state) {
  const ProgramFolder folder(Index().root());
  const std::string key = "w32x0";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadIniValue(folder, "\\data\\mujam\\mujamtextt.ini", "32", key));
    // refs is w32x0's map entry: 100 references, each "verse:surah,".
    const std::string refs = ReadIniValue(folder, "\\data\\mujam\\maps.ini", "pos", key);
    // Every reference ends with a comma, so scanning for commas reaches all of them. For example,
    // "1:1," yields verse 1 and surah 1.
    for (size_t start = 0, comma; (comma = refs.find(',', start)) != std::string::npos;
         start = comma + 1) {
      const std::string ref = refs.substr(start, comma - start);
      const std::string verse = ref.substr(0, ref.find(':')), surah = ref.substr(ref.find(':') + 1);
      // For each reference, reads the verse text under key surah_verse in the surah's section,
      // then the surah's name from chaps.ini.
      benchmark::DoNotOptimize(ReadFile(folder, surah + "_" + verse, "qurc", surah));
      benchmark::DoNotOptimize(ReadIniValue(folder, "/data/mujam/chaps.ini", "surah", surah));
    }
  }
}

// These names match the strings that the ratios in main refer to.
BENCHMARK(IniReadsOfWordList)->Name("BM_IniReadsOfWordList")->Unit(benchmark::kMillisecond);
BENCHMARK(WordListOfLargestGroup)->Name("BM_WordListOfLargestGroup")->Unit(benchmark::kMillisecond);
BENCHMARK(IniReadsOfVerseList)->Name("BM_IniReadsOfVerseList")->Unit(benchmark::kMillisecond);
BENCHMARK(VerseListOfFrequentWord)
    ->Name("BM_VerseListOfFrequentWord")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(argc, argv,
                                        {Ratio{"word list of the largest group / its INI reads",
                                               "BM_WordListOfLargestGroup",
                                               {"BM_IniReadsOfWordList"},
                                               3.0},
                                         Ratio{"verse list of a 100-verse word / its INI reads",
                                               "BM_VerseListOfFrequentWord",
                                               {"BM_IniReadsOfVerseList"},
                                               3.0}});
}
