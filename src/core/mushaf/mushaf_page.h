#pragma once
// The Mushaf page: one printed page, or two facing pages, as an HTML page
// (UTF-8) in the Uthmani text and its font.
#include <string>
#include <vector>

namespace qalamora {

class ProgramFolder;
struct MushafLayout;
struct SurahVerse;

inline constexpr std::string_view kMushafPageFile = "mushaf.htm";

struct MushafPageRequest {
  std::vector<int> pages;  // 1 or 2 page numbers; the first is drawn on the right
  int marked = -1;         // ordinal of the marked verse, -1 for none
  int zoom = 100;          // percent of the page fitted to the window's height
};

// The pages a window shows for `page`: the page alone, or the opened pair
// with the odd page on the right, as a printed copy opens.
std::vector<int> MushafSpread(int page, bool facingPages);

// Arabic-Indic digits of a number.
std::string ArabicIndicNumber(int number);

// The verse's Uthmani text (UTF-8), as the page shows it before escaping; "" when missing.
std::string MushafVerseText(const ProgramFolder& folder, SurahVerse verse);

// Pure apart from reading the Mushaf's files below `folder`.
std::string BuildMushafPage(const ProgramFolder& folder, const MushafLayout& layout,
                            const MushafPageRequest& request);

}  // namespace qalamora
