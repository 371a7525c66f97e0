// The Mushaf on the built default data folder: a page's HTML against the INI
// reads it makes, and turning a page in the window, drawn, against a bare
// load of the same HTML in the same view. Offscreen; the window's times are
// wall-clock time until the view reports the page loaded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_page.h"
#include "mushaf/mushaf_ready.h"
#include "quran/verse_ordinal.h"
#include "ratio_report.h"
#include "storage/atomic_file.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "ui/main_window/verse_host.h"
#include "ui/mushaf/frm_mushaf.h"
#include "ui/widgets/event_yield.h"
#include "ui/widgets/qt_prompter.h"
#include "ui/widgets/view_factory.h"
#include "view/qt/web_engine_start.h"
#include "view/qt/web_html_view.h"
#include "wait_for_page.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

const std::string kProgram = QALAMORA_PROGRAM_DIR;
// Page 42 with its four verses, and page 50 where al-Imran begins.
constexpr int kPages[] = {42, 50};

// The built Mushaf below a folder of its own, so the reading records and the
// remembered page of the window never reach the built folder.
class MushafCopy {
 public:
  MushafCopy() {
    std::string pattern = (fs::temp_directory_path() / "qalamora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    const ProgramFolder program(kProgram), copy(root_);
    fs::create_directories(copy.Path(kDataFolder));
    fs::create_directories(copy.TempFolder());
    // A link's name cannot end in "/".
    for (const std::string_view linked : {kMushafFolder, kFontFolder})
      fs::create_directory_symlink(program.Path(linked), fs::path(copy.Path(linked)).parent_path());
  }
  ~MushafCopy() { fs::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

bool Ready() { return LoadReadyMushaf(ProgramFolder(kProgram)).has_value(); }

void BM_MushafPageHtml(benchmark::State& state) {
  const ProgramFolder folder(kProgram);
  const auto layout = LoadReadyMushaf(folder);
  if (!layout) return state.SkipWithError("the default data folder is not built");
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildMushafPage(folder, *layout, {.pages = {page}}));
}
BENCHMARK(BM_MushafPageHtml)->Arg(kPages[0])->Arg(kPages[1])->Unit(benchmark::kMicrosecond);

// The reads the page makes: each verse's text and the names of its surahs.
void BM_MushafPageReads(benchmark::State& state) {
  const ProgramFolder folder(kProgram);
  const auto layout = LoadReadyMushaf(folder);
  if (!layout) return state.SkipWithError("the default data folder is not built");
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int o = layout->FirstOf(page); o < layout->EndOf(page); ++o) {
      const SurahVerse v = VerseAtOrdinal(o);
      benchmark::DoNotOptimize(
          ReadIniValue(folder, kMushafTextFile, std::to_string(v.surah),
                       std::to_string(v.surah) + "_" + std::to_string(v.verse)));
      benchmark::DoNotOptimize(
          ReadIniValue(folder, kMushafLayoutFile, "surah", std::to_string(v.surah)));
    }
  }
}
BENCHMARK(BM_MushafPageReads)->Arg(kPages[0])->Arg(kPages[1])->Unit(benchmark::kMicrosecond);

// No main window: the pages' verse commands are not used here.
class NoHost : public VerseHost {
 public:
  std::string GetKey() const override { return {}; }
  bool QuickRecall(const std::string&) override { return false; }
  void ShowQuranTab() override {}
};

struct MushafWindow {
  MushafWindow()
      : folder(copy.root()),
        window(folder, prompter, host, WebViewFactory(folder), *LoadReadyMushaf(folder)) {
    window.resize(700, 900);  // one page
    window.show();
    WaitForPage(view(), [&] { window.ShowPage(kPages[0]); });
  }
  WebHtmlView& view() { return *dynamic_cast<WebHtmlView*>(window.wowMushaf); }
  MushafCopy copy;
  ProgramFolder folder;
  QtPrompter prompter;
  NoHost host;
  frmMushaf window;
};

void BM_MushafTurnPage(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("the default data folder is not built");
  MushafWindow m;
  for (auto _ : state) {
    // Back and forth over the same two pages, as the baseline loads them.
    const int next = m.window.page() == kPages[0] ? kPages[1] : kPages[0];
    if (!WaitForPage(m.view(), [&] { m.window.ShowPage(next); })) state.SkipWithError("no page");
  }
}
BENCHMARK(BM_MushafTurnPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two pages' HTML, built beforehand, loaded from a file in the same view.
void BM_MushafBarePageLoad(benchmark::State& state) {
  if (!Ready()) return state.SkipWithError("the default data folder is not built");
  MushafWindow m;
  const auto layout = LoadReadyMushaf(m.folder);
  const std::string html[] = {BuildMushafPage(m.folder, *layout, {.pages = {kPages[0]}}),
                              BuildMushafPage(m.folder, *layout, {.pages = {kPages[1]}})};
  const std::string path = m.folder.TempFolder() + "/bare.htm";
  int n = 0;
  for (auto _ : state) {
    if (!WaitForPage(m.view(), [&] {
          WriteFileAtomic(ToFsPath(path), html[++n % 2], /*durable=*/false);
          m.view().ShowFile(path);
        }))
      state.SkipWithError("no page");
  }
}
BENCHMARK(BM_MushafBarePageLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareWebEngine();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  InstallEventYield();
  using bench::Ratio;
  return bench::RunWithRatios(
      argc, argv,
      {Ratio{"page 42's HTML / its INI reads", "BM_MushafPageHtml/42", {"BM_MushafPageReads/42"}},
       Ratio{"page 50's HTML / its INI reads", "BM_MushafPageHtml/50", {"BM_MushafPageReads/50"}},
       Ratio{"a page turned in the window, drawn / a bare load of the same HTML",
             "BM_MushafTurnPage/real_time",
             {"BM_MushafBarePageLoad/real_time"},
             1.2}});
}
