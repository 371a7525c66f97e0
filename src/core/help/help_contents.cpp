/*
 * Reads the help contents INI into chapters of pages and shows single help pages in an HtmlView.
 * Each section becomes a chapter and each of its values a page. cInifile is used statefully:
 * Section and Key are set before Value is read. Companion builds the page with its image paths
 * fixed and shows it through a temp file, or a short message when nothing was read.
 */
#include "help/help_contents.h"

#include "html_view.h"
#include "show_temp_page.h"
#include "storage/cinifile.h"
#include "storage/data_files.h"
#include "storage/entry_file.h"
#include "storage/program_folder.h"
#include "text/string_edit.h"
#include "text/url_path.h"

namespace qalamora {
namespace {

// The chapters the contents open with.
constexpr int kExpandedChapters = 3;

std::vector<std::string> Names(cInifile& ini, bool sections) {
  std::vector<std::string> names;
  int count = 0;
  if (sections)
    ini.EnumerateAllSections(names, count);
  else
    ini.EnumerateCurrentSection(names, count);
  names.erase(names.begin());  // element 0 is unused
  return names;
}

}  // namespace

std::vector<HelpChapter> HelpContents(const ProgramFolder& folder) {
  cInifile contents;
  contents.path = folder.Path(kHelpContentsFile);
  std::vector<HelpChapter> chapters;
  for (const std::string& section : Names(contents, true)) {
    HelpChapter chapter;
    chapter.key = "root_" + std::to_string(chapters.size() + 1);
    chapter.title = section;
    // With kExpandedChapters at 3, chapters 1 to 3 open expanded and the rest closed.
    chapter.expanded = chapters.size() < kExpandedChapters;
    contents.Section = section;
    for (const std::string& key : Names(contents, false)) {
      contents.Key = key;
      const std::string value = contents.Value();
      const size_t comma = value.find(',');
      if (comma == std::string::npos) continue;
      // "Intro,intro.htm,x" gives title "Intro" and file "intro.htm"; anything after a second
      // comma is ignored.
      const size_t end = value.find(',', comma + 1);
      chapter.pages.push_back(
          {value.substr(0, comma),
           value.substr(comma + 1,
                        end == std::string::npos ? std::string::npos : end - comma - 1)});
    }
    chapters.push_back(std::move(chapter));
  }
  return chapters;
}

// substr on a shorter key returns the key whole, so "ro" compares unequal without throwing.
bool IsHelpChapterKey(std::string_view key) { return key.substr(0, 4) == "root"; }

std::string BuildHelpPage(const ProgramFolder& folder, std::string_view page) {
  std::string text = ReadFile_simpan(folder.Path(std::string(kHelpFolder) + std::string(page)));
  // Every occurrence of "images" in the page is replaced with the images path of the help folder
  // under the program root.
  ReplaceAll(text, "images", UrlPath(folder.Root()) + std::string(kHelpFolder) + "images");
  return text;
}

std::string MissingHelpPage(std::string_view page) {
  return "<p><font face='Arial'>This help page could not be read: " + std::string(page) +
         "</font></p>";
}

void Companion(const ProgramFolder& folder, std::string_view page, HtmlView& view) {
  const std::string text = BuildHelpPage(folder, page);
  if (text.empty()) return view.ShowString(MissingHelpPage(page));
  ShowTempPage(folder, text, kHelpPageFile, view);
}

}  // namespace qalamora
