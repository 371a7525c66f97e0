/*
 * Scans markup for the nine tracked inline tags and returns end tags for those still open,
 * innermost first, e.g. "<font><b>x" gives "</b></font>".
 */
#include "text/markup_closing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace qalamora {
namespace {

constexpr std::array<std::string_view, 9> kTracked = {"font",   "b",  "i",   "u",  "span",
                                                      "strong", "em", "sub", "sup"};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string ClosingTags(std::string_view html) {
  std::vector<std::string> open;
  for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    size_t name = at + 1;
    const bool end = name < html.size() && html[name] == '/';
    if (end) ++name;
    size_t stop = name;
    while (stop < html.size() && IsNameChar(html[stop])) ++stop;
    const std::string tag = Lower(html.substr(name, stop - name));
    // Names are read as letters and digits and then lowercased, so "<B>" counts, while "<br>",
    // "<bold>" and comments do not.
    if (std::find(kTracked.begin(), kTracked.end(), tag) == kTracked.end()) continue;
    const size_t close = html.find('>', stop);
    // A tag with no closing ">" ends the scan, and nothing after it is counted.
    if (close == std::string_view::npos) break;
    if (!end) {
      // A tag written as "<b/>" opens nothing.
      if (html[close - 1] != '/') open.push_back(tag);
      continue;
    }
    const auto last = std::find(open.rbegin(), open.rend(), tag);
    // An end tag removes the latest open tag of its name, even when others lie above it:
    // "<b><i></b>" leaves only "i" open.
    if (last != open.rend()) open.erase(std::next(last).base());
  }
  std::string closing;
  for (auto it = open.rbegin(); it != open.rend(); ++it) closing += "</" + *it + ">";
  return closing;
}

}  // namespace qalamora
