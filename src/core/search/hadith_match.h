#pragma once
// A hadith search hit in the viewer: the hadith named in the caption, and what
// the search matched highlighted in the part of the text it searched.
#include <string>
#include <string_view>

#include "search/hadith_search.h"

namespace qalamora {

class ProgramFolder;

// What a hadith search matched: the query as typed (UTF-8) and the part of
// each hadith it searched. An empty query highlights nothing.
struct HadithMatch {
  std::string utf8Query;
  HadithPart part = HadithPart::Entire;
};

// "Detailed Hadith Search: " + TranslateKeyHadith(key).
std::string DetailedHadithCaption(const ProgramFolder& folder, std::string_view hadithKey);

// The entry's stored text, markers included, with every place the search's
// match test finds the query highlighted, in the parts the search searched
// (Matan: the body; Sanad: the chain and the notes). Markup in the text is
// passed over, so a tag is never cut.
std::string HighlightHadithMatch(std::string_view text, const HadithMatch& match);

}  // namespace qalamora
