#pragma once
// The detailed verse window's page for a verse search hit: the verse of one
// text, named, with what the search matched highlighted.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

inline constexpr std::string_view kDetailedVersePage = "muj4.htm";

struct SearchHitPage {
  std::string html;
  // verse + ":" + surah, what "&Load in Verse Board" recalls.
  std::string verseReference;
  // "Ayat 255, Surah al-Baqarah - " + the text's list name: the window's caption
  // and the page's title.
  std::string caption;
};

// `rowKey` is a result row's key: text id + "#" + verse + "_" + surah.
// `utf8Query` is the query as typed; every place the search's match test
// finds it is highlighted (any letter case, vowel marks the query lacks passed
// over, the marks on its last letter included, letter variants folded when the
// search folded them). The page declares the text's charset.
SearchHitPage BuildDetailedVersePage(const ProgramFolder& folder, std::string_view rowKey,
                                     std::string_view utf8Query, bool letterVariants = false);

}  // namespace qalamora
