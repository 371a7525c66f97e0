/*
 * Runs the command-line tool's commands. Run matches the first one or two arguments against a
 * fixed table, checks the number of remaining arguments against the entry's range, and calls its
 * function. Each function writes results to the out stream and messages to the err stream, and
 * returns 0 or 1 as the exit status. Most commands pass the work to library calls and only shape
 * the output. Pages have their backslashes removed, and lookup trees are printed root by root.
 */
#include "cli_commands.h"

#include <algorithm>
#include <functional>
#include <map>

#include "hadith/hadith_page.h"
#include "hadith/hadith_session.h"
#include "hadith/hadith_store.h"
#include "hadith/hadith_trees.h"
#include "lookup/extract_page.h"
#include "lookup/lookup_run.h"
#include "lookup/surah_type_filter.h"
#include "mushaf_commands.h"
#include "quran/surah_table.h"
#include "records/reading_stats.h"
#include "records/records_export.h"
#include "records/records_import.h"
#include "search_commands.h"
#include "storage/cinifile.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "text/string_edit.h"
#include "text/text_match.h"
#include "wordindex/verse_list.h"
#include "wordindex/word_list.h"

namespace qalamora::cli {
namespace {

using Args = std::vector<std::string>;

// Printed after a wrong argument count, after a bad --texts argument, and for an unknown or
// missing command.
constexpr const char* kUsage =
    "usage: qalamora-cli [--root DIR] COMMAND ...\n"
    "  ini get FILE SECTION KEY [DEFAULT]\n"
    "  ini set FILE SECTION KEY VALUE\n"
    "  ini delete-key FILE SECTION KEY\n"
    "  ini delete-section FILE SECTION\n"
    "  ini keys FILE SECTION\n"
    "  ini sections FILE\n"
    "  surah N\n"
    "  match-surah TEXT\n"
    "  describe KEY MODE A B\n"
    "  match QUERY TEXT\n"
    "  page hadith KEY\n"
    "  page words GROUP\n"
    "  page verses WORDARG\n"
    "  page extract TEXT [--texts ID,...]\n"
    "  page mushaf N\n"
    "  mushaf N\n"
    "  mushaf locate VERSE:SURAH\n"
    "  lookup TEXT\n"
    "  lookup --filter 1|2\n"
    "  search quran QUERY --texts ID[,ID...] [--surahs N[,N...]] [--variants]\n"
    "  search translation QUERY --texts ID[,ID...] [--surahs N[,N...]] [--variants]\n"
    "  search hadith QUERY --book B [--chapters K,...] [--part entire|matan|sanad]\n"
    "  search hadith QUERY --merged B_K,... [--part entire|matan|sanad]\n"
    "  stats\n"
    "  records export FILE\n"
    "  records import FILE\n"
    "FILE is relative to the program folder, as the program writes it (\"/data/bookmark.ini\").\n";

// What every command receives. The streams are held by reference, so they must outlive the
// Context, which Run keeps local.
struct Context {
  ProgramFolder folder;
  std::ostream& out;
  std::ostream& err;
};

// Fills a cInifile with the folder's path for file, plus the section and key. The key defaults to
// empty for the commands that act on a whole section.
cInifile Open(const Context& c, const std::string& file, const std::string& section,
              const std::string& key = "") {
  cInifile ini;
  ini.path = c.folder.Path(file);
  ini.Section = section;
  ini.Key = key;
  return ini;
}

// Turns the handle's outcome into an exit status. On failure it names the action and the full
// path.
int Report(const Context& c, const cInifile& ini, const std::string& what) {
  if (ini.Success()) return 0;
  c.err << "qalamora-cli: could not " << what << " " << ini.path << "\n";
  return 1;
}

// Printing starts at index 1, so names must hold count+1 elements, and names[0] is never printed.
void PrintList(const Context& c, const std::vector<std::string>& names, int count) {
  for (int i = 1; i <= count; ++i) c.out << names[i] << "\n";
}

// The page the window shows when the hadith is clicked in the bab tree of its
// kitab: a hadith of a listed book that its kitab file and loc.ini place.
int PrintHadithPage(const Context& c, const std::string& key) {
  // The book part of the key selects the book-list section, whose inuse value must be exactly "1".
  // Any other value refuses the key.
  const std::string book = SplitHadithKey(key).book;
  if (ReadIniValue(c.folder, kBookListFile, book, "inuse") != "1") {
    c.err << "qalamora-cli: " << key << " is not a hadith key of a chosen book\n";
    return 1;
  }
  // The kitab and bab that list this key supply the session state the page is built from, as if
  // the reader had clicked the hadith in the bab tree.
  const std::optional<HadithTreePlace> place = FindInHadithTrees(c.folder, key);
  if (!place) {
    c.err << "qalamora-cli: no bab of book " << book << " lists " << key << "\n";
    return 1;
  }
  HadithSession session;
  session.currentKitabEntry = place->kitabEntry;
  session.currentBabEntry = place->babEntry;
  session.babHeadingShown = place->babHeading;
  HadithPage page = BuildHadithPage(c.folder, session, key);
  std::erase(page.html, '\\');  // as the page file holds it
  c.out << page.html;
  // The window shows these messages before the page; the page is still built.
  for (const Notice& notice : page.notices) c.err << "qalamora-cli: " << notice.text << "\n";
  // The page is printed even when there are notices, but any notice makes the exit status 1.
  return page.notices.empty() ? 0 : 1;
}

// A page as its file holds it.
int PrintPage(const Context& c, std::string html) {
  std::erase(html, '\\');
  c.out << html;
  return 0;
}

// Tree order: each root followed by its children, as the result tree shows them.
void PrintTree(const Context& c, const std::vector<TreeNodeData>& nodes) {
  // Children are grouped under their parent key first, in their order in nodes. A child listed
  // before its root still prints under that root.
  std::map<std::string, std::vector<const TreeNodeData*>> children;
  for (const TreeNodeData& node : nodes)
    if (!node.parent.empty()) children[node.parent].push_back(&node);
  for (const TreeNodeData& root : nodes) {
    if (!root.parent.empty()) continue;
    c.out << root.key << "\t" << root.text << "\n";
    // operator[] gives a root without children an empty list, so it prints alone. A node whose
    // parent is not a root is never printed.
    for (const TreeNodeData* child : children[root.key])
      c.out << "  " << child->key << "\t" << child->text << "\n";
  }
}

int PrintLookup(const Context& c, const LookupResult& result) {
  PrintTree(c, result.nodes);
  for (const std::string& line : result.log) c.out << "log\t" << line << "\n";
  c.out << "report\t" << (result.reportNeeded ? "yes" : "no") << "\n";
  return 0;
}

// The page the extract window shows when every item of the lookup's tree is
// ticked. Without --texts the picker's first text is taken.
int PrintExtractPage(const Context& c, const Args& a) {
  // Valid forms are TEXT alone or TEXT --texts IDS. Two arguments, or three whose second is not
  // --texts, are refused.
  if (a.size() == 2 || (a.size() == 3 && a[1] != "--texts")) {
    c.err << "qalamora-cli: expected --texts ID,...\n" << kUsage;
    return 1;
  }
  // Every node of the lookup tree for TEXT goes into the list, as if all were ticked. An empty
  // list means nothing can be extracted.
  const std::string list = ExtractList(c.folder, ExecuteLookup(c.folder, a[0]).nodes);
  if (list.empty()) {
    c.err << "qalamora-cli: " << kExtractNull.text << "\n";
    return 1;
  }
  std::vector<std::string> offered;
  for (const ExtractTranslation& t : ExtractTranslations(c.folder)) offered.push_back(t.section);
  std::vector<std::string> texts;
  if (a.size() == 3) {
    // Each comma-separated id must be one of the offered translation sections. The first id that
    // is not offered refuses the whole command.
    texts = Split(a[2], ",");
    for (const std::string& text : texts)
      if (std::find(offered.begin(), offered.end(), text) == offered.end()) {
        c.err << "qalamora-cli: " << text << " is not an offered translation\n";
        return 1;
      }
  } else if (ExtractNeedsTranslation(list)) {
    if (offered.empty()) {
      c.err << "qalamora-cli: no translation is offered for the verses\n";
      return 1;
    }
    texts.push_back(offered.front());
  }
  ExtractPart page = BuildExtractPage(c.folder, list, texts);
  std::erase(page.html, '\\');  // as the page file holds it
  c.out << page.html;
  for (const Notice& notice : page.notices) c.err << "qalamora-cli: " << notice.text << "\n";
  return page.notices.empty() ? 0 : 1;
}

void PrintRows(const Context& c, const std::vector<StatsRow>& rows) {
  for (const StatsRow& row : rows)
    c.out << row.text << "\t" << row.total << "\t" << row.read << "\t" << row.unread << "\t"
          << row.percent << "\n";
}

// The inclusive range of arguments allowed after the command name; for example, describe takes
// exactly 4 and page extract takes 1 to 3.
struct Command {
  size_t minArgs, maxArgs;
  std::function<int(const Context&, const Args&)> run;
};

const std::map<std::string, Command>& Commands() {
  // Built once, on first use. Keys are the command words joined by one space, which lets Run find
  // two-word names such as "ini get".
  static const std::map<std::string, Command> commands = {
      {"ini get",
       {3, 4,
        [](const Context& c, const Args& a) {
          cInifile ini = Open(c, a[0], a[1], a[2]);
          if (a.size() == 4) ini.Default = a[3];
          c.out << ini.Value() << "\n";
          return 0;
        }}},
      {"ini set",
       {4, 4,
        [](const Context& c, const Args& a) {
          cInifile ini = Open(c, a[0], a[1], a[2]);
          ini.Value(a[3]);
          return Report(c, ini, "write");
        }}},
      {"ini delete-key",
       {3, 3,
        [](const Context& c, const Args& a) {
          cInifile ini = Open(c, a[0], a[1], a[2]);
          ini.DeleteKey();
          return Report(c, ini, "write");
        }}},
      {"ini delete-section",
       {2, 2,
        [](const Context& c, const Args& a) {
          cInifile ini = Open(c, a[0], a[1]);
          ini.DeleteSection();
          return Report(c, ini, "write");
        }}},
      {"ini keys",
       {2, 2,
        [](const Context& c, const Args& a) {
          std::vector<std::string> names;
          int count = 0;
          Open(c, a[0], a[1]).EnumerateCurrentSection(names, count);
          PrintList(c, names, count);
          return 0;
        }}},
      {"ini sections",
       {1, 1,
        [](const Context& c, const Args& a) {
          std::vector<std::string> names;
          int count = 0;
          Open(c, a[0], "").EnumerateAllSections(names, count);
          PrintList(c, names, count);
          return 0;
        }}},
      {"surah",
       {1, 1,
        [](const Context& c, const Args& a) {
          // An empty row from GetThisSurah is taken to mean there is no such surah, and the status
          // is 1.
          const std::string row = GetThisSurah(0, a[0], false);
          if (row.empty()) {
            c.err << "qalamora-cli: no surah " << a[0] << "\n";
            return 1;
          }
          c.out << row << "\n";
          return 0;
        }}},
      {"match-surah",
       {1, 1,
        [](const Context& c, const Args& a) {
          c.out << MatchSurahName(a[0]) << "\n";
          return 0;
        }}},
      {"describe",
       {4, 4,
        [](const Context& c, const Args& a) {
          // A MODE that is not a whole number becomes -1 and is refused along with every value
          // other than 1 and 2.
          const int mode = WholeNumber(a[1]).value_or(-1);
          if (mode != 1 && mode != 2) {
            c.err << "qalamora-cli: MODE must be 1 or 2\n";
            return 1;
          }
          c.out << TranslateKey(a[0], mode, a[2], a[3]) << "\n";
          return 0;
        }}},
      {"match",
       {2, 2,
        [](const Context& c, const Args& a) {
          c.out << (IsSearchMatch(a[0], a[1]) ? "yes" : "no") << "\n";
          return 0;
        }}},
      {"page hadith",
       {1, 1, [](const Context& c, const Args& a) { return PrintHadithPage(c, a[0]); }}},
      {"page words",
       {1, 1,
        [](const Context& c, const Args& a) {
          return PrintPage(c, BuildWordList(c.folder, a[0], nullptr).html);
        }}},
      {"page verses",
       {1, 1,
        [](const Context& c, const Args& a) {
          return PrintPage(c, BuildVerseList(c.folder, a[0]).html);
        }}},
      {"page extract", {1, 3, PrintExtractPage}},
      {"page mushaf",
       {1, 1,
        [](const Context& c, const Args& a) {
          // The three mushaf commands pass the streams on, so those functions do their own
          // printing and choose the status.
          return PrintMushafPageHtml(c.folder, a[0], c.out, c.err);
        }}},
      {"mushaf",
       {1, 1,
        [](const Context& c, const Args& a) {
          return PrintMushafPageVerses(c.folder, a[0], c.out, c.err);
        }}},
      {"mushaf locate",
       {1, 1,
        [](const Context& c, const Args& a) {
          return PrintMushafLocate(c.folder, a[0], c.out, c.err);
        }}},
      {"lookup",
       {1, 1,
        [](const Context& c, const Args& a) {
          return PrintLookup(c, ExecuteLookup(c.folder, a[0]));
        }}},
      {"lookup --filter",
       {1, 1,
        [](const Context& c, const Args& a) {
          // Only the exact strings "1" and "2" pass, so "01" or " 1" is refused.
          if (a[0] != "1" && a[0] != "2") {
            c.err << "qalamora-cli: the filter is 1 (Makiyyah) or 2 (Madaniyyah)\n";
            return 1;
          }
          return PrintLookup(c, CreateLookupMadMak(c.folder, a[0]).result);
        }}},
      {"search quran",
       {1, 6,
        [](const Context& c, const Args& a) {
          // The range 1 to 6 fits QUERY --texts IDS --surahs NS --variants. Reading the options is
          // left to RunSearch.
          return RunSearch(c.folder, "quran", a, c.out, c.err);
        }}},
      {"search translation",
       {1, 6,
        [](const Context& c, const Args& a) {
          return RunSearch(c.folder, "translation", a, c.out, c.err);
        }}},
      {"search hadith",
       {1, 7,
        [](const Context& c, const Args& a) {
          // Up to 7 fits QUERY --book B --chapters K,... --part P. The --merged form needs at most
          // 5.
          return RunSearch(c.folder, "hadith", a, c.out, c.err);
        }}},
      {"stats",
       {0, 0,
        [](const Context& c, const Args&) {
          // Four summary lines come first: the Quran percent and count, then the hadith percent
          // and count. Then the surah rows and the hadith rows follow, one tab-separated line
          // each.
          const ReadingStats stats = LoadStats(c.folder);
          c.out << stats.quranPercentText << "\n"
                << stats.quranCountText << "\n"
                << stats.hadith.percentText << "\n"
                << stats.hadith.countText << "\n";
          PrintRows(c, stats.surahs);
          PrintRows(c, stats.hadith.rows);
          return 0;
        }}},
      {"records export",
       {1, 1,
        [](const Context& c, const Args& a) {
          const ExportResult result = ExportRecords(c.folder, a[0]);
          (result.ok ? c.out : c.err) << result.message << "\n";
          return result.ok ? 0 : 1;
        }}},
      {"records import",
       {1, 1,
        [](const Context& c, const Args& a) {
          const ImportReport report = ImportRecords(c.folder, a[0]);
          if (!report.ok) {
            c.err << "qalamora-cli: " << report.error << "\n";
            return 1;
          }
          c.out << report.text();
          return 0;
        }}},
  };
  return commands;
}

}  // namespace

int Run(const std::string& root, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  const Context context{ProgramFolder(root), out, err};
  // A storage problem is only reported; the command still runs against the folder.
  if (!context.folder.StorageProblem().empty())
    err << "qalamora-cli: " << context.folder.StorageProblem() << "\n";
  // Two-word names are tried first. For "mushaf locate 2:1", the first try finds "mushaf locate"
  // with the argument "2:1". For "mushaf 5" there is no "mushaf 5" entry, so the second try runs
  // "mushaf" with the argument "5".
  for (size_t words : {2, 1}) {
    if (args.size() < words) continue;
    std::string name = args[0];
    if (words == 2) name += " " + args[1];
    auto it = Commands().find(name);
    if (it == Commands().end()) continue;
    const Args rest(args.begin() + static_cast<long>(words), args.end());
    // The count is checked before the function runs, so each function can index its required
    // arguments without checks.
    if (rest.size() < it->second.minArgs || rest.size() > it->second.maxArgs) {
      err << "qalamora-cli: wrong number of arguments for '" << name << "'\n" << kUsage;
      return 1;
    }
    return it->second.run(context, rest);
  }
  // Reached when no name matched. With no arguments at all, only the usage is printed.
  err << (args.empty() ? "" : "qalamora-cli: unknown command '" + args[0] + "'\n") << kUsage;
  return 1;
}

}  // namespace qalamora::cli
