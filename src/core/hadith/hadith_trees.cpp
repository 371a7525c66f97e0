/*
 * Builds the hadith navigation trees from the book list and each book's kitab, location and text
 * INI files, as flat node lists in which a parent precedes its children. CrHadithTw takes the book
 * nodes from CreateHadithDiR and then adds kitab nodes keyed by each book's position.
 * GetBabinKitab adds bab nodes and, through GetHadithinBab, the hadith nodes under each bab.
 * FindInHadithTrees walks the same kitab and location files back from an entry to its kitab and
 * bab. Failures are gathered as notices rather than stopping the build.
 */
#include "hadith/hadith_trees.h"

#include <unordered_set>

#include "hadith/hadith_store.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/percent_text.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

bool Listed(const ProgramFolder& folder, const std::string& section) {
  // A book is listed only when its inuse value is exactly "1".
  return ReadIniValue(folder, kBookListFile, section, "inuse") == "1";
}

// For example ProcedureError("CrHadithTw", "2") reads "Error detected while executing procedure
// 'CrHadithTw' with '2'".
Notice ProcedureError(std::string_view procedure, std::string_view argument) {
  return {"Error detected while executing procedure '" + std::string(procedure) + "' with '" +
              std::string(argument) + "'",
          "Error", NoticeIcon::Exclamation};
}

}  // namespace

std::vector<HadithTreeNode> CreateHadithDiR(const ProgramFolder& folder) {
  std::vector<HadithTreeNode> nodes;
  for (const std::string& section : IniSections(folder, kBookListFile)) {
    if (!Listed(folder, section)) continue;
    nodes.push_back({"sunan_" + section, ReadIniValue(folder, kBookListFile, section, "kitab"), "",
                     kBookIcon, ""});
  }
  return nodes;
}

HadithTree CrHadithTw(const ProgramFolder& folder, const HadithProgress& progress) {
  HadithTree tree{CreateHadithDiR(folder), {}};
  std::unordered_set<std::string> bookNodes;
  for (const HadithTreeNode& node : tree.nodes) bookNodes.insert(node.key);
  const std::vector<std::string> sections = IniSections(folder, kBookListFile);
  const int books = static_cast<int>(sections.size());
  // books counts every section, listed or not, so the total in the progress text includes unlisted
  // books.
  for (int i = 1; i <= books; ++i) {
    if (!Listed(folder, sections[i - 1])) continue;
    const std::string book = std::to_string(i);
    const std::string parent = "sunan_" + book;
    const std::vector<std::string> kitabs = IniSections(folder, KitabFilePath(book));
    const int count = static_cast<int>(kitabs.size());
    std::vector<HadithTreeNode> nodes;
    // The book is numbered by its position; a list named out of order leaves
    // its kitabs without a book node to hang from.
    bool failed = !bookNodes.contains(parent);
    // Stops at the first kitab whose title cannot be read; the kitabs already gathered are then
    // dropped, so a book gets all its kitab nodes or none.
    for (int j = 1; j <= count && !failed; ++j) {
      if (progress)
        progress(j, count,
                 "Loading " + PercentText(j, count) + "% data packet " + book + " of " +
                     std::to_string(books) + "...");
      YieldToUi();
      const std::string key = book + "_" + kitabs[j - 1];
      const std::optional<std::string> title = ReadHadithValue(folder, key, "kitab");
      if (!title)
        failed = true;
      else
        nodes.push_back({key, *title, parent, kKitabIcon, kKitabOpenIcon});
    }
    if (failed) {
      tree.notices.push_back(ProcedureError("CrHadithTw", book));
      continue;
    }
    for (HadithTreeNode& node : nodes) tree.nodes.push_back(std::move(node));
  }
  return tree;
}

bool GetHadithinBab(const ProgramFolder& folder, std::string_view bookBab,
                    std::vector<HadithTreeNode>& nodes) {
  // The part before "_" names the book, and the part after it names the bab section in that book's
  // location file.
  const std::string book = GetBefore(bookBab, "_");
  const std::string bab = GetAfter(bookBab, "_");
  const std::string loc = LocFilePath(book);
  // Matches the "x" + bookBab key that GetBabinKitab gives the bab node, which makes these nodes
  // its children.
  const std::string parent = "x" + std::string(bookBab);
  bool located = true;
  for (const std::string& name : IniKeys(folder, loc, bab)) {
    const std::string key = book + "_" + ReadIniValue(folder, loc, bab, name);
    const std::optional<std::string> hadno = ReadHadithValue(folder, key, "hadno");
    if (!hadno) located = false;
    // A hadith whose hadno is missing still gets a node, titled "Hadith " alone, and only turns
    // the result false.
    nodes.push_back({key, "Hadith " + hadno.value_or(""), parent, kHadithIcon, ""});
  }
  return located;
}

BabTree GetBabinKitab(const ProgramFolder& folder, std::string_view kitabKey,
                      const HadithProgress& progress) {
  BabTree tree;
  const std::string book = GetBefore(kitabKey, "_");
  tree.kitabEntry = GetAfter(kitabKey, "_");
  const std::string kitabFile = KitabFilePath(book);
  const std::vector<std::string> labels = IniKeys(folder, kitabFile, tree.kitabEntry);
  const int count = static_cast<int>(labels.size());
  bool located = true;
  for (int k = 1; k <= count; ++k) {
    if (progress) progress(k, count, PercentText(k, count) + "%, opening kitab...");
    const std::string& label = labels[k - 1];
    const std::string bookBab =
        book + "_" + ReadIniValue(folder, kitabFile, tree.kitabEntry, label);
    // The bab node is top-level and is pushed before GetHadithinBab appends its hadith, keeping
    // each parent ahead of its children.
    tree.nodes.push_back({"x" + bookBab, "Bab " + label, "", kBabIcon, kBookIcon});
    // The call comes first, so every bab is still read after a failure; one notice covers the
    // whole kitab.
    located = GetHadithinBab(folder, bookBab, tree.nodes) && located;
  }
  if (!located) tree.notices.push_back(ProcedureError("GetBabinKitab", kitabKey));
  return tree;
}

std::string KitabOpeningHtml(std::string_view kitabText) {
  return "<h3>Kitab " + std::string(kitabText) +
         "</h3>Click on the available chapter listed under this topic to read the contents.";
}

std::optional<HadithTreePlace> FindInHadithTrees(const ProgramFolder& folder,
                                                 std::string_view hadithKey) {
  const HadithKeyParts parts = SplitHadithKey(hadithKey);
  const std::string kitabFile = KitabFilePath(parts.book);
  const std::string loc = LocFilePath(parts.book);
  for (const std::string& kitab : IniSections(folder, kitabFile)) {
    for (const std::string& label : IniKeys(folder, kitabFile, kitab)) {
      const std::string bab = ReadIniValue(folder, kitabFile, kitab, label);
      // A bab entry equal to the sought entry is a bab heading; otherwise the bab's location
      // section is searched. The first match in file order wins.
      if (bab == parts.entry) return HadithTreePlace{kitab, bab, true};
      for (const std::string& name : IniKeys(folder, loc, bab))
        if (ReadIniValue(folder, loc, bab, name) == parts.entry)
          return HadithTreePlace{kitab, bab, false};
    }
  }
  return std::nullopt;
}

}  // namespace qalamora
