// The main verse page of one verse with four texts in use, against the INI
// reads the page makes (the same files, sections and keys, read directly).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "quran/quran_session.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "ratio_report.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "verse_view/verse_page.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

// One catalogue entry to write: its section name, language, inuse flag and the length of its
// generated verse entries. A length of zero means no text file is written.
struct Text {
  const char* name;
  const char* lang;
  const char* inuse;
  size_t verseLength;  // bytes of each verse entry
};

// The picture first (not in use), then the four texts in use.
constexpr Text kTexts[] = {
    {"qur_real", "ar", "0", 0},  {"qur_a", "ar", "1", 180},  {"wardan", "en", "1", 320},
    {"basmeih", "ms", "1", 340}, {"tafsir", "en", "1", 900},
};

// A program folder with full-size text files: every verse of every surah.
class BenchFolder {
 public:
  // Writes each text with a nonzero length as a full-size file, then the catalogue with one
  // section per text, then the settings the page reads, all before any timing starts.
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    std::string catalogue;
    for (const Text& text : kTexts) {
      // dir is "rtl" only when lang is "ar". The comparison goes through std::string because lang
      // is a C string.
      catalogue += "[" + std::string(text.name) + "]\r\navail=1\r\nlistname=" + text.name +
                   "\r\nregname=" + text.name + "\r\ninuse=" + text.inuse +
                   "\r\nlang=" + text.lang + "\r\nmulti=1\r\ncharset=windows-1256\r\ndir=" +
                   (text.lang == std::string("ar") ? "rtl" : "ltr") + "\r\n";
      // qur_real has length 0, so it stays in the catalogue with inuse 0 but gets no text file.
      if (text.verseLength > 0) WriteText(text);
    }
    Write(kCatalogueFile, catalogue);
    const ProgramFolder folder(root_);
    using enum Setting;
    for (const auto& [setting, value] : {std::pair{kArabFontSize, "6"},
                                         {kArabFontColor, "black"},
                                         {kAjamFontType, "Arial"},
                                         {kAjamFontSize, "3"},
                                         {kAjamFontColor, "blue"},
                                         {kBackgroundColor, "white"},
                                         {kPngInUse, "0"},
                                         {kTrnSelected, "4"}})
      WriteSetting(folder, setting, value);
  }
  ~BenchFolder() { fs::remove_all(root_); }

  const std::string& root() const { return root_; }

 private:
  // relative begins with a separator and is appended to root_ as text. Parent folders are created
  // first so that nested data paths can be written.
  void Write(std::string_view relative, const std::string& bytes) {
    const fs::path path = ToFsPath(root_ + std::string(relative));
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  void WriteText(const Text& text) {
    // Every verse gets the same entry: verseLength copies of one byte, non-ASCII for Arabic texts.
    // Each file's size therefore follows from verseLength and the verse counts.
    const std::string entry(text.verseLength, text.lang == std::string("ar") ? '\xC7' : 'w');
    std::string bytes;
    // One section per surah, with keys of the form surah_verse. This is the layout that
    // ReadFile(folder, "2_255", text, "2") looks up in section "2".
    for (int surah = 1; surah <= kSurahCount; ++surah) {
      bytes += "[" + std::to_string(surah) + "]\r\n";
      for (int verse = 1; verse <= SurahVerseCount(surah); ++verse)
        bytes += std::to_string(surah) + "_" + std::to_string(verse) + "=" + entry + "\r\n";
    }
    Write(TextFilePath(text.name), bytes);
  }

  std::string root_;
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

void BM_VersePage(benchmark::State& state) {
  const ProgramFolder folder(Folder().root());
  QuranSession session;
  // 2_255 is the verse the baseline also reads, so its ReadFile calls match the page's.
  session.currentKey = "2_255";
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildVersePage(folder, session, "  Surah al-Baqarah 255:2  "));
}

// Every read BuildVersePage makes for this catalogue, in its order.
void BM_IniReadsOfVersePage(benchmark::State& state) {
  const ProgramFolder folder(Folder().root());
  // reads counts calls, not time. It adds 2 for the background color and the catalogue list, 1 per
  // text for inuse, and 10 more per text in use. If CatalogueTexts yields the five entries, four
  // of them in use, that is 2 + 5 + 40 = 47.
  int reads = 0;
  for (auto _ : state) {
    reads = 0;
    benchmark::DoNotOptimize(ReadSetting(folder, Setting::kBackgroundColor));
    const auto texts = CatalogueTexts(folder);
    reads += 2;
    for (const std::string& text : texts) {
      ++reads;
      if (CatalogueValue(folder, text, "inuse") != "1") continue;
      for (const char* key : {"lang", "regname", "fromcd", "multi", "charset"})
        benchmark::DoNotOptimize(CatalogueValue(folder, text, key));
      benchmark::DoNotOptimize(ReadFile(folder, "2_255", text, "2"));
      benchmark::DoNotOptimize(CatalogueValue(folder, text, "dir"));
      for (const Setting setting :
           {Setting::kAjamFontType, Setting::kAjamFontSize, Setting::kAjamFontColor})
        benchmark::DoNotOptimize(ReadSetting(folder, setting));
      reads += 10;
    }
  }
  // The counter shows the count from the last iteration.
  state.counters["ini_reads"] = reads;
}

BENCHMARK(BM_IniReadsOfVersePage);
BENCHMARK(BM_VersePage);

}  // namespace

int main(int argc, char** argv) {
  using qalamora::bench::Ratio;
  return qalamora::bench::RunWithRatios(
      argc, argv,
      {Ratio{"verse page / its INI reads", "BM_VersePage", {"BM_IniReadsOfVersePage"}}});
}
