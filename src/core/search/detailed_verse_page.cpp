#include "search/detailed_verse_page.h"

#include "quran/page_skeleton.h"
#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/string_edit.h"

namespace qalamora {

DetailedVerse BuildDetailedVersePage(const ProgramFolder& folder, std::string_view reference,
                                     std::string_view query, std::string_view textId) {
  const std::string verse = GetBefore(reference, "_"), surah = GetAfter(reference, "_");
  const std::string dir = CatalogueValue(folder, textId, "dir");
  std::string text = ReadFile(folder, surah + "_" + verse, textId, surah);
  ReplaceAll(text, query,
             "<span style='background-color: #FFCCFF'><font color='blue'><u>" + std::string(query) +
                 "</u></font></span>");
  std::string html = std::string(kPageCommentLine) + MetaHeader(kPageCodePage) + "</title>" +
                     StyleBlock({kLinkRule, kHoverRule}) + "</head><BODY BGCOLOR='white' dir='" +
                     dir + "'><font size=4>" + text + "</font>" + std::string(kPageClosing);
  return {std::move(html), verse + ":" + surah};
}

}  // namespace qalamora
