// The reader's window on the built default data folder: the engine's cold
// start with the first verse page, the two verse trees, a warm start-up to
// the first verse page, the next verse with Arabic and two translations, the
// Makiyyah filter in the result tree, the word index lists and the Arabic
// search window against the same search in the core.
// Offscreen; times are wall-clock time until the view reports the page loaded.
// The yardstick is the engine's own load of a bare page in the same view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "lookup/surah_type_filter.h"
#include "quran/surah_table.h"
#include "quran/verse_nodes.h"
#include "ratio_report.h"
#include "search/verse_search.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/windows1256.h"
#include "ui/dialogs/frm_key_board_search.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_tab.h"
#include "ui/main_window/word_index_panel.h"
#include "ui/widgets/event_yield.h"
#include "ui/widgets/prompter.h"
#include "ui/widgets/qt_prompter.h"
#include "ui/widgets/verse_tree.h"
#include "ui/widgets/view_factory.h"
#include "view/qt/web_engine_start.h"
#include "view/qt/web_html_view.h"
#include "wait_for_page.h"
#include "yield_hook.h"

namespace fs = std::filesystem;
using namespace qalamora;

namespace {

const std::string kProgram = QALAMORA_PROGRAM_DIR;

bool DataBuilt() { return fs::exists(ProgramFolder(kProgram).Path(TextFilePath("qur_a"))); }

// A copy of the default folder's small files with the big text files linked,
// so the choice of texts can change without touching the built folder.
class ChosenTexts {
 public:
  explicit ChosenTexts(std::initializer_list<const char*> inUse) {
    std::string pattern = (fs::temp_directory_path() / "qalamora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    const ProgramFolder program(kProgram), folder(root_);
    const std::string data = folder.Path(kDataFolder);
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(program.Path(kDataFolder)))
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), data + entry.path().filename().string());
    // A link's name cannot end in "/".
    fs::create_directory_symlink(program.Path(kTranslationFolder),
                                 fs::path(folder.Path(kTranslationFolder)).parent_path());
    for (const char* text : {"qur_real", "qurc", "wardan"})
      WriteIniValue(folder, kCatalogueFile, text, "inuse", "0");
    for (const char* text : inUse) WriteIniValue(folder, kCatalogueFile, text, "inuse", "1");
    WriteSetting(folder, Setting::kTrnSelected, std::to_string(inUse.size()));
  }
  ~ChosenTexts() { fs::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

struct Reader {
  explicit Reader(const std::string& root)
      : folder(root), window(folder, prompter, WebViewFactory(folder)) {}
  WebHtmlView& view() { return *dynamic_cast<WebHtmlView*>(window.quran->verseView()); }
  ProgramFolder folder;
  QtPrompter prompter;
  frmQuran window;
};

void BM_StartToFirstVersePage(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  for (auto _ : state) {
    auto reader = std::make_unique<Reader>(kProgram);
    if (!WaitForPage(reader->view(), [&] {
          reader->window.Start();
          reader->window.show();
        }))
      state.SkipWithError("no page");
  }
}
// Registered first, once, under its own name: the engine has not started in
// this process yet. The warm runs follow.
BENCHMARK(BM_StartToFirstVersePage)
    ->Name("BM_ColdStartToFirstVersePage")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_StartToFirstVersePage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SurahTree(benchmark::State& state) {
  VerseTree tree;
  for (auto _ : state) tree.Fill(createQuranDir());
}
BENCHMARK(BM_SurahTree)->Unit(benchmark::kMillisecond);

void BM_JuzTree(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  const ProgramFolder folder(kProgram);
  VerseTree tree;
  for (auto _ : state) tree.Fill(CreateJuzNode(folder));
}
BENCHMARK(BM_JuzTree)->Unit(benchmark::kMillisecond);

// The Makiyyah filter as the lookup tab shows it: the core's node list into
// the result tree with every root open. The surah tree (6,350 nodes) is the yardstick.
void BM_MakiyyahFilterIntoTree(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  const ProgramFolder folder(kProgram);
  VerseTree tree;
  for (auto _ : state) {
    std::vector<TreeNodeData> nodes = CreateLookupMadMak(folder, "1").result.nodes;
    for (TreeNodeData& node : nodes)
      if (node.parent.empty()) node.expanded = true;
    tree.Fill(std::move(nodes));
  }
  state.counters["nodes"] = static_cast<double>(tree.Nodes().size());
}
BENCHMARK(BM_MakiyyahFilterIntoTree)->Unit(benchmark::kMillisecond);

// Answers every message at once, so a search window's closing notice does not wait.
class AnsweringPrompter : public Prompter {
 public:
  PromptAnswer Message(const QString&, const QString&, PromptIcon, PromptButtons) override {
    return PromptAnswer::Ok;
  }
  std::optional<QString> Input(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QColor> ChooseColor(const QColor&) override { return std::nullopt; }
};

// "ال" in the program's code page: a two-letter query found in most verses.
constexpr const char* kTwoLetters = "\xC7\xE1";

VerseSearchScope AllOfQurA(const ProgramFolder& folder) {
  VerseSearchScope scope;
  for (const SearchText& text : ArabicSearchTexts(folder))
    if (text.id == "qur_a") scope.texts.push_back(text);
  for (int surah = 1; surah <= kSurahCount; ++surah) scope.surahs.push_back(surah);
  return scope;
}

// The Arabic search window, shown, over all of qur_a until its result list
// and closing texts are painted: the core loop with a row per hit, and the
// progress texts and window events let through at the window's pace
// (argument 1, as the program runs), or without those events (argument 0),
// to tell their share.
void BM_KeyboardSearchWindow(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  Reader reader(kProgram);
  AnsweringPrompter prompter;
  frmKeyBoardSearch dialog(reader.folder, prompter, reader.window, WebViewFactory(reader.folder));
  for (int i = 0; i < dialog.TreeView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = dialog.TreeView1->topLevelItem(i);
    const bool qurA = item->data(0, Qt::UserRole).toByteArray() == "qur_a";
    item->setCheckState(0, qurA ? Qt::Checked : Qt::Unchecked);
  }
  dialog.chkAllSurah->click();
  dialog.show();
  QCoreApplication::processEvents();
  if (state.range(0) == 0) SetYieldHook(nullptr);
  for (auto _ : state) {
    dialog.DoSearch(kTwoLetters);
    QCoreApplication::processEvents();
  }
  InstallEventYield();
  state.counters["hits"] = dialog.ListView1->topLevelItemCount();
}
BENCHMARK(BM_KeyboardSearchWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same search in the core alone: no rows, no progress text, no events.
void BM_KeyboardSearchCore(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  const ProgramFolder folder(kProgram);
  const VerseSearchScope scope = AllOfQurA(folder);
  const bool stop = false;
  SetYieldHook(nullptr);
  // The window hands the core the query in UTF-8.
  const std::string utf8Query = Windows1256ToUtf8(kTwoLetters);
  int64_t hits = 0;
  for (auto _ : state)
    hits = SearchVerses(folder, utf8Query, scope, stop, [](const VerseHit&, int64_t) {}).count;
  InstallEventYield();
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_KeyboardSearchCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarePageLoad(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  Reader reader(kProgram);
  WaitForPage(reader.view(), [&] {
    reader.window.Start();
    reader.window.show();
  });
  int n = 0;
  for (auto _ : state) {
    // A different page each time, so that none is served from memory.
    const std::string page = "<html><body>" + std::to_string(++n) + "</body></html>";
    if (!WaitForPage(reader.view(), [&] { reader.view().ShowString(page); }))
      state.SkipWithError("no page");
  }
}
BENCHMARK(BM_BarePageLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NextVerseArabicAndTwoTranslations(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  const ChosenTexts texts({"qur_a", "wardan", "fr_hamidullah"});
  Reader reader(texts.root());
  WaitForPage(reader.view(), [&] {
    reader.window.Start();
    reader.window.show();
  });
  WaitForPage(reader.view(), [&] { reader.window.QuickRecall("1:2"); });
  for (auto _ : state) {
    // Within al-Baqarah, starting over at its first verse when the end is reached.
    const bool last = reader.window.GetKey() == "2_286";
    if (!WaitForPage(reader.view(), [&] {
          last                                 ? reader.window.quran->PreviousSurah(),
              reader.window.quran->NextSurah() : reader.window.quran->NextVerse();
        }))
      state.SkipWithError("no page");
  }
}
BENCHMARK(BM_NextVerseArabicAndTwoTranslations)->Unit(benchmark::kMillisecond)->UseRealTime();

// The word index panel on the built index: the word list of its largest group
// (Waw, 3,048 words) with the progress display running, and the verse list of
// the word with the most verses (100) still listed, each until its page is on show.
struct WordIndexReader : Reader {
  WordIndexReader() : Reader(kProgram) {
    WaitForPage(view(), [&] {
      window.Start();
      window.show();
    });
    window.MujamArab();
  }
  WebHtmlView& wordList() { return *dynamic_cast<WebHtmlView*>(window.mujam->WOW2Ctl1); }
  WebHtmlView& verseList() { return *dynamic_cast<WebHtmlView*>(window.mujam->WOW2Ctl2); }
};

void BM_WordListOfLargestGroup(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  WordIndexReader reader;
  for (auto _ : state)
    if (!WaitForPage(reader.wordList(), [&] { reader.window.mujam->CreateWordList("32"); }))
      state.SkipWithError("no page");
}
BENCHMARK(BM_WordListOfLargestGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerseListOfMostFrequentListedWord(benchmark::State& state) {
  if (!DataBuilt()) return state.SkipWithError("the default data folder is not built");
  WordIndexReader reader;
  for (auto _ : state)
    if (!WaitForPage(reader.verseList(),
                     [&] { reader.window.mujam->CreateVerseList("06ee9c42695c@23"); }))
      state.SkipWithError("no page");
}
BENCHMARK(BM_VerseListOfMostFrequentListedWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Showing a verse records the reading; the reader's statistics of the built
// folder are put back as they were when the benchmark ends.
class KeepReadingRecords {
 public:
  KeepReadingRecords()
      : path_(ProgramFolder(kProgram).Path(kTrackedFile)), existed_(fs::exists(path_)) {
    if (existed_) bytes_ = ReadAll(path_);
  }
  ~KeepReadingRecords() {
    if (!existed_) {
      fs::remove(path_);
      return;
    }
    const std::string temporary = path_ + ".bench";
    std::ofstream(temporary, std::ios::binary) << bytes_;
    fs::rename(temporary, path_);
  }
  KeepReadingRecords(const KeepReadingRecords&) = delete;
  KeepReadingRecords& operator=(const KeepReadingRecords&) = delete;

 private:
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string path_;
  bool existed_;
  std::string bytes_;
};

}  // namespace

int main(int argc, char** argv) {
  const KeepReadingRecords records;
  QElapsedTimer sinceStart;
  sinceStart.start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareWebEngine();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  InstallEventYield();
  std::printf("Application object created %lld ms after process start\n",
              static_cast<long long>(sinceStart.elapsed()));
  using bench::Ratio;
  return bench::RunWithRatios(
      argc, argv,
      {Ratio{"Arabic search window over qur_a / the same search in the core",
             "BM_KeyboardSearchWindow/1/real_time",
             {"BM_KeyboardSearchCore/real_time"}},
       Ratio{"that window without its event processing / the core",
             "BM_KeyboardSearchWindow/0/real_time",
             {"BM_KeyboardSearchCore/real_time"}},
       Ratio{"Makiyyah filter into the result tree / the surah tree",
             "BM_MakiyyahFilterIntoTree",
             {"BM_SurahTree"}},
       Ratio{"next verse (Arabic and two translations) / a bare page load",
             "BM_NextVerseArabicAndTwoTranslations/real_time",
             {"BM_BarePageLoad/real_time"}},
       Ratio{"warm start to the first verse page / a bare page load",
             "BM_StartToFirstVersePage/real_time",
             {"BM_BarePageLoad/real_time"}},
       Ratio{"word list of the largest group, shown / a bare page load",
             "BM_WordListOfLargestGroup/real_time",
             {"BM_BarePageLoad/real_time"}},
       Ratio{"verse list of a 100-verse word, shown / a bare page load",
             "BM_VerseListOfMostFrequentListedWord/real_time",
             {"BM_BarePageLoad/real_time"}}});
}
