/*
 * Small string helpers: replacement in place or on a copy, splitting into pieces kept as views or
 * as copies, and trimming spaces. Split and NonEmptyPieces both build on SplitViews.
 */
#include "text/string_edit.h"

namespace qalamora {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // The next search starts after the inserted text, so replacing "a" with "aa" in "aa" gives
  // "aaaa" and stops.
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  ReplaceAll(out, from, to);
  return out;
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // The piece after the last separator is always added, so "" gives one empty piece and "a," gives
  // "a" and "".
  parts.push_back(text.substr(start));
  return parts;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> views = SplitViews(text, separator);
  return {views.begin(), views.end()};
}

std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts = SplitViews(text, separator);
  std::erase_if(parts, [](std::string_view part) { return part.empty(); });
  return parts;
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // Empty text, or text of spaces only, comes back empty; tabs and other blanks are kept.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace qalamora
