/*
 * Builds the main verse page from the current key's texts, a head in the charset those texts need,
 * and the reader's own tags and links. viewVerse shows that page before it refreshes the session's
 * surah and verse fields and records the reading.
 */
#include "verse_view/verse_page.h"

#include "quran/history.h"
#include "quran/multi_translation.h"
#include "quran/page_skeleton.h"
#include "quran/quran_session.h"
#include "quran/surah_table.h"
#include "quran/verse_links.h"
#include "reading/reading_records.h"
#include "records/tags.h"
#include "show_temp_page.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/string_edit.h"

namespace qalamora {

std::string BuildVersePage(const ProgramFolder& folder, QuranSession& session,
                           std::string_view title) {
  const std::string background = ReadSetting(folder, Setting::kBackgroundColor);
  // The block first: it finds the charset the head must declare.
  const std::string body = MultiTranslationSupport(folder, session.currentKey, session);
  const std::string_view charset = PageCharset(session.pageCharset);
  // The page ends with kPageClosing, and the insertion below relies on that.
  std::string page = std::string(kPageCommentLine) + MetaHeader(charset) +
                     PageTitle(title, charset) + "</title>" + StyleBlock({kPreRule}) +
                     "</head><BODY dir='rtl' BGCOLOR='" + background + "'>" + body +
                     std::string(kPageClosing);
  // Old entries carry markup of their own that breaks the page layout.
  ReplaceAll(page, kInlineBrownStyle, "");
  // Each replacement runs over the whole page, head included, and a replaced text is never
  // searched again.
  ReplaceAll(page, "<center>", "");
  ReplaceAll(page, "<pre>", "");
  ReplaceAll(page, "<p><p", "</p><p");
  ReplaceAll(page, "<font><B>", "</font></B>");
  // The reader's own tags and links follow the texts, untouched by their clean-up.
  const std::string records =
      VerseTagsBlock(folder, session.currentKey) + VerseLinksBlock(folder, session.currentKey);
  // The records go just ahead of kPageClosing, after the texts; empty records leave the page as it
  // is.
  if (!records.empty()) page.insert(page.size() - kPageClosing.size(), records);
  return page;
}

std::string viewVerse(const ProgramFolder& folder, QuranSession& session, std::string_view title,
                      HtmlView& view) {
  ShowTempPage(folder, BuildVersePage(folder, session, title), kVersePageFile, view);
  // These are derived from currentKey after the page is shown, so the session holds the surah and
  // verse of the page on screen.
  session.currentSurah = GetSandV(session.currentKey, false);
  session.currentVerse = GetSandV(session.currentKey, true);
  TrackedRead(folder, session.currentSurah, session.currentKey);
  return HistoryEntry(session.currentKey);
}

}  // namespace qalamora
