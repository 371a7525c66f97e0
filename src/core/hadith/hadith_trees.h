#pragma once
// The hadith navigators as plain data: the book tree (books and their kitabs)
// and the bab tree (the babs of one kitab and their hadith). The UI turns each
// node into a tree item in list order (a parent always comes before its children).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_index_writers.h"
#include "notice.h"

namespace qalamora {

class ProgramFolder;

// Names of the main window's tree images used by the hadith trees.
inline constexpr std::string_view kBookIcon = "book";
inline constexpr std::string_view kKitabIcon = "kitab";
inline constexpr std::string_view kKitabOpenIcon = "kitab-open";
inline constexpr std::string_view kBabIcon = "bab";
inline constexpr std::string_view kHadithIcon = "hadith";

struct HadithTreeNode {
  std::string key, text;
  std::string parent;  // empty for a top-level node
  std::string_view icon;
  std::string_view selectedIcon;  // empty: the same image as `icon`
};

// One book node ("sunan_" + section) per listed book (`inuse` "1") of e-books.ini.
std::vector<HadithTreeNode> CreateHadithDiR(const ProgramFolder& folder);

struct HadithTree {
  std::vector<HadithTreeNode> nodes;
  std::vector<Notice> notices;  // to show after the tree is filled
};

// CrHadithTw: the book nodes, then the kitab nodes (<book>_<kitab entry>) of
// each listed book, numbered by its position in e-books.ini. Reports progress
// and lets window events run once per kitab. A book whose entries cannot be
// located, or whose kitabs have no book node (sections out of order), gets a
// message instead of nodes that would break the tree.
HadithTree CrHadithTw(const ProgramFolder& folder, const HadithProgress& progress);

// GetBabinKitab: for the kitab node <book>_<kitab entry>, one bab node
// ("x" + book + "_" + bab entry) per key of its kitab file section, each
// followed by its hadith nodes. Reports progress once per bab.
struct BabTree {
  std::string kitabEntry;  // becomes the current kitab entry
  std::vector<HadithTreeNode> nodes;
  std::vector<Notice> notices;
};
BabTree GetBabinKitab(const ProgramFolder& folder, std::string_view kitabKey,
                      const HadithProgress& progress);

// GetHadithinBab: the hadith nodes of one bab ("Hadith " + hadno), children of
// "x" + bookBab. False when an entry cannot be located.
bool GetHadithinBab(const ProgramFolder& folder, std::string_view bookBab,
                    std::vector<HadithTreeNode>& nodes);

// The text the hadith view shows when a kitab is opened.
std::string KitabOpeningHtml(std::string_view kitabText);

// Where an entry stands in the trees of its book: its kitab and bab, and
// whether it is a bab heading. nullopt when no kitab of the book lists it.
struct HadithTreePlace {
  std::string kitabEntry, babEntry;
  bool babHeading = false;
};
std::optional<HadithTreePlace> FindInHadithTrees(const ProgramFolder& folder,
                                                 std::string_view hadithKey);

}  // namespace qalamora
