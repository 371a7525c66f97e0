#pragma once
// The help window's contents ("/help/root.ini") and its pages.
#include <string>
#include <string_view>
#include <vector>

#include "storage/data_files.h"

namespace qalamora {

class HtmlView;
class ProgramFolder;

struct HelpPageEntry {
  std::string title;
  std::string file;  // in "/help/"; the page node's key
};

struct HelpChapter {
  std::string key;    // "root_" + its 1-based number
  std::string title;  // the section name
  bool expanded = false;
  std::vector<HelpPageEntry> pages;
};

inline constexpr std::string_view kHelpStartPage = "index.htm";
inline constexpr std::string_view kHelpPageFile = "help.htm";

// Chapters and pages in file order. An entry without "," names no page file
// and is left out.
std::vector<HelpChapter> HelpContents(const ProgramFolder& folder);

// A chapter node (its key begins with "root") opens no page.
bool IsHelpChapterKey(std::string_view key);

// The page file with every "images" pointing into the help folder.
std::string BuildHelpPage(const ProgramFolder& folder, std::string_view page);

// What the view shows for a page file that is missing or empty, in place of
// the temp-page error, which would blame the temp folder.
std::string MissingHelpPage(std::string_view page);

// Companion: shows the page as "help.htm" in `view`.
void Companion(const ProgramFolder& folder, std::string_view page, HtmlView& view);

}  // namespace qalamora
