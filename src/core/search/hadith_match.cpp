/*
 * Highlights a hadith search's query in a hadith's stored text, but only in the parts the search
 * tested. HighlightHadithMatch cuts the text at its part markers and numbers the pieces the same
 * way HadithSearchedText splits them. Each searched piece goes to HighlightOutsideMarkup, which
 * highlights the text between HTML tags and copies the tags unchanged. Markers are copied back as
 * they were.
 */
#include "search/hadith_match.h"

#include <algorithm>
#include <array>

#include "hadith/hadith_page.h"
#include "search/match_highlight.h"

namespace qalamora {
namespace {

constexpr std::array<std::string_view, 3> kMarkers = {"#SANAD#", "#MATAN#", "#NOTAS#"};

// Parts are counted as the search splits the text: what precedes the first
// marker is part 0, and each marker starts the next part, whichever it is.
bool Searched(HadithPart part, size_t index) {
  // Example: in "x#SANAD#y#MATAN#z" the pieces are x (0), y (1) and z (2), so Matan highlights
  // only z and Sanad only y.
  switch (part) {
    case HadithPart::Matan:
      return index == 2;
    case HadithPart::Sanad:
      return index == 1 || index == 3;
    case HadithPart::Entire:
      break;
  }
  return true;
}

std::string HighlightOutsideMarkup(std::string_view text, std::string_view utf8Query) {
  std::string out;
  size_t at = 0;
  // A "<" with no later ">" ends the tag handling: everything from the current place to the end is
  // then treated as text and highlighted.
  while (at < text.size()) {
    const size_t open = text.find('<', at);
    const size_t close = open == std::string_view::npos ? open : text.find('>', open);
    const size_t textEnd = close == std::string_view::npos ? text.size() : open;
    out += HighlightMatches(text.substr(at, textEnd - at), false, utf8Query, false);
    if (textEnd == text.size()) break;
    out.append(text.substr(open, close + 1 - open));
    at = close + 1;
  }
  return out;
}

}  // namespace

std::string DetailedHadithCaption(const ProgramFolder& folder, std::string_view hadithKey) {
  return "Detailed Hadith Search: " + TranslateKeyHadith(folder, hadithKey);
}

std::string HighlightHadithMatch(std::string_view text, const HadithMatch& match) {
  if (match.utf8Query.empty()) return std::string(text);
  std::string out;
  size_t at = 0;
  for (size_t index = 0;; ++index) {
    size_t next = std::string_view::npos;
    // The nearest of the three markers ends the piece. With none left, the piece runs to the end
    // and the loop returns after it.
    for (std::string_view marker : kMarkers) next = std::min(next, text.find(marker, at));
    const std::string_view piece =
        text.substr(at, next == std::string_view::npos ? next : next - at);
    out += Searched(match.part, index) ? HighlightOutsideMarkup(piece, match.utf8Query)
                                       : std::string(piece);
    if (next == std::string_view::npos) return out;
    // Every marker is seven characters long.
    out.append(text.substr(next, kMarkers[0].size()));
    at = next + kMarkers[0].size();
  }
}

}  // namespace qalamora
