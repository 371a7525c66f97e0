/*
 * Builds the detailed verse window's HTML page for one verse search hit. The row key is split into
 * text id, verse and surah; the catalogue supplies the list name for the caption, the charset and
 * the text direction; and the verse read from that text's file is wrapped in the page skeleton
 * with the query's matches highlighted. The returned reference and caption come from the same
 * split.
 */
#include "search/detailed_verse_page.h"

#include "quran/page_skeleton.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "search/match_highlight.h"
#include "search/verse_search.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {

SearchHitPage BuildDetailedVersePage(const ProgramFolder& folder, std::string_view rowKey,
                                     std::string_view utf8Query, bool letterVariants) {
  // Example: row key "12#255_2" gives text id "12", verse "255" and surah "2", so the file key is
  // "2_255" and the returned reference is "255:2".
  const std::string textId = GetBefore(rowKey, "#"), reference = GetAfter(rowKey, "#");
  const std::string verse = GetBefore(reference, "_"), surah = GetAfter(reference, "_");
  const std::string key = surah + "_" + verse;
  const std::string caption =
      TranslateKey(key, 1, "Ayat", ", Surah") + " - " + CatalogueValue(folder, textId, "listname");
  const std::string textCharset = CatalogueValue(folder, textId, "charset");
  const std::string_view charset = PageCharset(textCharset);
  const std::string dir = CatalogueValue(folder, textId, "dir");
  const std::string text = ReadFile(folder, key, textId, surah);
  std::string html = std::string(kPageCommentLine) + MetaHeader(charset) +
                     PageTitle(caption, charset) + "</title>" +
                     StyleBlock({kLinkRule, kHoverRule}) + "</head><BODY BGCOLOR='white' dir='" +
                     dir + "'><font size=4>" +
                     HighlightMatches(text, IsUtf8Text(folder, textId), utf8Query, letterVariants) +
                     "</font>" + std::string(kPageClosing);
  return {std::move(html), verse + ":" + surah, caption};
}

}  // namespace qalamora
