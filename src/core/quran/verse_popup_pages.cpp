/*
 * Builds the two verse pop-up pages as HTML strings and shows each through a temporary page file
 * in an HtmlView. The word-index page reads the vowelled text "qur_a" right to left and highlights
 * the word while passing over vowel marks. The search-hit page reads any catalogued text, takes
 * its direction from the catalogue and uses the plain highlight. Both pages share PopupHead and
 * kPageClosing.
 */
#include "quran/verse_popup_pages.h"

#include "quran/page_skeleton.h"
#include "quran/quran_session.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_text.h"
#include "quran/vowelled_highlight.h"
#include "show_temp_page.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {
namespace {

// Both pages: comment line, header with an empty title, link style block.
std::string PopupHead(std::string_view charset) {
  // "</title>" follows MetaHeader directly, which leaves the title empty. The head is returned
  // still open, so every caller must append "</head>".
  return std::string(kPageCommentLine) + MetaHeader(PageCharset(charset)) + "</title>" +
         LinkStyleBlock();
}

}  // namespace

std::string BuildWordVersePage(const ProgramFolder& folder, std::string_view reference,
                               std::string_view word) {
  // The charset is taken from the catalogue entry of "qur_a", the same text whose verse is read
  // below.
  return PopupHead(CatalogueValue(folder, "qur_a", "charset")) +
         "</head><BODY dir='rtl' BGCOLOR='white'>" + "<font size=4>" +
         HighlightWordIgnoringMarks(GetQuranText(folder, reference), word) + "</font>" +
         std::string(kPageClosing);
}

std::string WordVerseCaption(std::string_view reference) {
  // For reference "18:34", the verse part "18" is kept as typed and only the surah part "34" goes
  // through GetThisSurah.
  return GetBefore(reference, ":") + " : " + GetThisSurah(2, GetAfter(reference, ":"), false);
}

void viewVerseX(const ProgramFolder& folder, const QuranSession& session,
                std::string_view reference, HtmlView& view) {
  // The highlighted word is whatever session.currentWord holds at call time, so it must be set
  // before this is called.
  ShowTempPage(folder, BuildWordVersePage(folder, reference, session.currentWord),
               kWordVersePageFile, view);
}

std::string BuildSearchHitPage(const ProgramFolder& folder, std::string_view key,
                               std::string_view text, std::string_view word) {
  // The key is surah_verse, so GetBefore(key, "_") gives the surah part passed to ReadFile. For
  // example, "2_255" gives "2".
  return PopupHead(CatalogueValue(folder, text, "charset")) + "</head><BODY BGCOLOR='white' dir='" +
         CatalogueValue(folder, text, "dir") + "'>" + "<font size=4>" +
         HighlightWord(folder.ReadFile(key, text, GetBefore(key, "_")), word) + "</font>" +
         std::string(kPageClosing);
}

void viewVerseY(const ProgramFolder& folder, std::string_view key, std::string_view text,
                std::string_view word, HtmlView& view) {
  // Unlike viewVerseX, the word comes from the caller rather than from a session.
  ShowTempPage(folder, BuildSearchHitPage(folder, key, text, word), kSearchHitPageFile, view);
}

}  // namespace qalamora
