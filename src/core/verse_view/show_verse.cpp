/*
 * Shows a verse by first making its key the session's current key, then building and showing its
 * page with viewVerse. The caption and history line are returned for the window to use.
 */
#include "verse_view/show_verse.h"

#include "quran/captions.h"
#include "quran/quran_session.h"
#include "verse_view/verse_page.h"

namespace qalamora {

ShownVerse ShowVerse(const ProgramFolder& folder, QuranSession& session, std::string_view key,
                     HtmlView& view) {
  // This must come first, because viewVerse builds the page for session.currentKey.
  session.currentKey = key;
  ShownVerse shown;
  shown.frameCaption = VerseFrameCaption(key);
  shown.historyEntry = viewVerse(folder, session, shown.frameCaption, view);
  return shown;
}

ShownVerse CallVerseAuto(const ProgramFolder& folder, QuranSession& session, HtmlView& view) {
  return ShowVerse(folder, session, StartupVerseKey(folder), view);
}

}  // namespace qalamora
