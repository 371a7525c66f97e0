/*
 * Builds the HTML of the main window's hadith page and the search viewer's page, and shows each
 * through a temporary page file. Both builders join kHead, a title, a style and a body holding a
 * header of book, kitab and bab titles over the entry's text or the reader's correction, and
 * collect text errors as notices along the way. BuildHadithPage takes kitab and bab from the
 * HadithSession, so the tree handlers must update it first, while the searched page derives them
 * from the entry's own bab and kitab fields. Only CreateHadithPage changes the session and records
 * a reading.
 */
#include "hadith/hadith_page.h"

#include "hadith/hadith_corrections.h"
#include "hadith/hadith_session.h"
#include "hadith/hadith_settings.h"
#include "hadith/hadith_store.h"
#include "hadith/hadith_text_parts.h"
#include "reading/reading_records.h"
#include "show_temp_page.h"
#include "storage/program_folder.h"
#include "storage/software_info.h"
#include "text/html_text.h"
#include "text/string_edit.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// A fixed document start: right-to-left layout, the windows-1256 Arabic code page, and no-cache
// headers.
constexpr std::string_view kHead =
    "<HTML dir='rtl'><META content='text/html; charset=windows-1256' "
    "http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
    "HTTP-EQUIV='Expires' CONTENT='-1'><head>";

// The size goes in as typed with "pt" after it, so "17" gives font-size:17pt; table cells keep
// their own fixed font, colour and size.
std::string Style(std::string_view textSize) {
  return "<Style>body {font-family:traditional arabic;font-size:" + std::string(textSize) +
         "pt;} td           { font-family: Traditional Arabic; color: #FF0000; font-size: 16pt; "
         "margin-top:10; margin-bottom: 15 }</style>";
}

std::string Title(std::string_view title) { return "<title>" + std::string(title) + "</title>"; }

std::string Body(std::string_view background, std::string_view header, std::string_view text) {
  return "</head><BODY dir=rtl BGCOLOR='" + std::string(background) + "'>" + std::string(header) +
         "<p>" + std::string(text) + "</p></body></html>";
}

// A heading's text for the header: the chain marker dropped.
std::string HeadingText(const ProgramFolder& folder, const std::string& key,
                        std::vector<Notice>& notices) {
  // A heading that cannot be read still yields its "Error" text and adds its notice; the marker is
  // dropped, so the header gets no colour span from it.
  HadithText heading = GetHadithText(folder, key);
  if (heading.error) notices.push_back(*heading.error);
  return Replaced(heading.text, "#SANAD#", "");
}

std::string Header(const ProgramFolder& folder, std::string_view book, std::string_view kitab,
                   std::string_view bab) {
  // The book title is key arab of the book's own section in config.ini; kitab and bab arrive as
  // text already read, and an empty bab still leaves its empty font tag after the line break.
  return "<b><font color=" + ReadHadithSetting(folder, HadithSetting::kSunan) + ">" +
         GetConfigH(folder, book, "arab") +
         "</font></b> / <b><font color=" + ReadHadithSetting(folder, HadithSetting::kKitab) + ">" +
         std::string(kitab) +
         "</font></b><BR><font color=" + ReadHadithSetting(folder, HadithSetting::kBab) + ">" +
         std::string(bab) + "</font><hr size=1>";
}

// The reader's correction in place of the book's text, with a sign that says
// so; the parts the reader left as they were keep the book's markup.
std::string CorrectedText(const ProgramFolder& folder, std::string_view key,
                          const HadithCorrection& correction) {
  // hadno "0" marks a heading, which gets no number prefix, while "12" makes the text start "12 -
  // ". The book's tost is split into parts so that HadithPartsHtml can keep the book's markup
  // wherever the correction left a part unchanged.
  const std::string hadno = GetHadithValue(folder, key, "hadno");
  const HadithParts book = SplitHadithMarkup(GetHadithValue(folder, key, "tost"));
  return (hadno == "0" ? "" : hadno + " - ") + HadithPartsHtml(folder, correction.parts, book) +
         "<br><span dir=ltr style='font-size:10pt;color:gray'>" +
         EscapedMarkup(std::string(kCorrectedSign) +
                       (correction.date.empty() ? "" : " (" + correction.date + ")")) +
         "</span>";
}

std::string EntryText(const ProgramFolder& folder, std::string_view key, HadithPage& page,
                      const HadithTextMarking& marking = {}) {
  // A stored correction takes the place of the book's text, and the marking is then not applied,
  // so a corrected search hit shows no highlight.
  if (const std::optional<HadithCorrection> correction = CorrectionOf(folder, key))
    return CorrectedText(folder, key, *correction);
  HadithText text = GetHadithText(folder, key);
  if (text.error) page.notices.push_back(*text.error);
  return ColourHadithMarkers(folder, marking ? marking(text.text) : text.text);
}

}  // namespace

// Each marker becomes a font tag in its configured colour; #MATAN# and #NOTAS# first close the
// font the earlier marker opened, then add line breaks before opening their own.
std::string ColourHadithMarkers(const ProgramFolder& folder, std::string_view text) {
  std::string out(text);
  ReplaceAll(out, "#SANAD#",
             "<font color='" + ReadHadithSetting(folder, HadithSetting::kSanad) + "'>");
  ReplaceAll(
      out, "#MATAN#",
      "</font><br><BR><font color='" + ReadHadithSetting(folder, HadithSetting::kMatan) + "'>");
  ReplaceAll(
      out, "#NOTAS#",
      "</font><BR><BR><font color='" + ReadHadithSetting(folder, HadithSetting::kNotes) + "'>");
  return out;
}

std::string TranslateKeyHadith(const ProgramFolder& folder, std::string_view hadithKey) {
  // An empty key gives "E-Book" and an entry that cannot be located gives "", but a located entry
  // with no hadno still gets a title. For key "b_15" with hadno "7" the result is the title under
  // key b of section dir, then ", Hadith No. 7".
  if (hadithKey.empty()) return "E-Book";
  const std::optional<std::string> hadno = ReadHadithValue(folder, hadithKey, "hadno");
  if (!hadno) return "";
  return GetConfigH(folder, "dir", SplitHadithKey(hadithKey).book) + ", Hadith No. " + *hadno;
}

std::string HadithSoftwareCaption(const ProgramFolder& folder, std::string_view hadithKey) {
  return TranslateKeyHadith(folder, hadithKey) + " - " + GetSoftwareInfo("softwarename");
}

std::string HadithHistoryEntry(const ProgramFolder& folder, std::string_view hadithKey) {
  const std::string hadno = GetHadithValue(folder, hadithKey, "hadno");
  // A heading has no printed number to recall it by.
  if (hadno.empty() || hadno == "0") return "";
  // For book "b" and hadno "7" this gives "*b:7 - Riwana View".
  return "*" + SplitHadithKey(hadithKey).book + ":" + hadno + " - Riwana View";
}

std::string RecordHadithReading(const ProgramFolder& folder, std::string_view hadithKey) {
  TrackHadith(folder, SplitHadithKey(hadithKey).book, GetHadithValue(folder, hadithKey, "hadno"));
  return HadithHistoryEntry(folder, hadithKey);
}

HadithPage BuildHadithPage(const ProgramFolder& folder, const HadithSession& session,
                           std::string_view hadithKey) {
  HadithPage page;
  const std::string book = SplitHadithKey(hadithKey).book;
  const std::string background = ReadHadithSetting(folder, HadithSetting::kBackground);
  const std::string text = EntryText(folder, hadithKey, page);
  std::string bab;
  // When the page is itself a bab heading, the bab line stays empty so the heading is not repeated
  // in the header.
  if (!session.babHeadingShown)
    bab = HeadingText(folder, book + "_" + session.currentBabEntry, page.notices);
  const std::string kitab =
      HeadingText(folder, book + "_" + session.currentKitabEntry, page.notices);
  const std::string header = Header(folder, book, kitab, bab);
  const std::string title = TranslateKeyHadith(folder, hadithKey);
  const std::string size = ReadHadithSetting(folder, HadithSetting::kTextSize);
  page.html = std::string(kHead) + Title(title) + Style(size) + Body(background, header, text);
  return page;
}

std::vector<Notice> ShowHadithPageAgain(const ProgramFolder& folder, const HadithSession& session,
                                        HtmlView& view) {
  // Rebuilds from session.currentHadithKey with the session's kitab and bab, so it shows whatever
  // CreateHadithPage last made current.
  HadithPage page = BuildHadithPage(folder, session, session.currentHadithKey);
  ShowTempPage(folder, page.html, kHadithPageFile, view);
  return std::move(page.notices);
}

ShownHadith CreateHadithPage(const ProgramFolder& folder, HadithSession& session,
                             std::string_view hadithKey, HtmlView& view) {
  // The page is built before the key becomes current, and YieldToUi lets the interface run before
  // the session and the reading record change.
  HadithPage page = BuildHadithPage(folder, session, hadithKey);
  YieldToUi();
  session.currentHadithKey = hadithKey;
  // The braced members are evaluated in order, so the caption is computed before the reading is
  // recorded.
  ShownHadith shown{HadithSoftwareCaption(folder, hadithKey),
                    RecordHadithReading(folder, hadithKey), std::move(page.notices)};
  ShowTempPage(folder, page.html, kHadithPageFile, view);
  return shown;
}

HadithHeadings EntryHeadings(const ProgramFolder& folder, std::string_view hadithKey,
                             std::vector<Notice>& notices) {
  const std::string book = SplitHadithKey(hadithKey).book;
  // The bab heading key is the entry's bab field under the same book, and the kitab key is that
  // bab entry's kitab field, so an empty bab field gives the key "b_".
  const std::string babKey = book + "_" + GetHadithValue(folder, hadithKey, "bab");
  HadithHeadings headings;
  headings.bab = HeadingText(folder, babKey, notices);
  const std::string kitabKey = book + "_" + GetHadithValue(folder, babKey, "kitab");
  headings.kitab = HeadingText(folder, kitabKey, notices);
  return headings;
}

HadithPage BuildHadithSearchedPage(const ProgramFolder& folder, std::string_view hadithKey,
                                   const HadithTextMarking& marking) {
  HadithPage page;
  // An empty key stops before any file is read, leaving html empty, which CreateHadithSearchedPage
  // treats as nothing to show.
  if (hadithKey.empty()) {
    page.notices.push_back(kZeroHadithId);
    return page;
  }
  const std::string book = SplitHadithKey(hadithKey).book;
  const std::string background = ReadHadithSetting(folder, HadithSetting::kBackground);
  const std::string text = EntryText(folder, hadithKey, page, marking);
  const HadithHeadings headings = EntryHeadings(folder, hadithKey, page.notices);
  const std::string header = Header(folder, book, headings.kitab, headings.bab);
  const std::string size = ReadHadithSetting(folder, HadithSetting::kTextSize);
  const std::string title = TranslateKeyHadith(folder, hadithKey);
  page.html = std::string(kHead) + Style(size) + Title(title) + Body(background, header, text);
  return page;
}

std::vector<Notice> CreateHadithSearchedPage(const ProgramFolder& folder,
                                             std::string_view hadithKey, HtmlView& view,
                                             const HadithTextMarking& marking) {
  HadithPage page = BuildHadithSearchedPage(folder, hadithKey, marking);
  // Only an empty key leaves html empty, so in that case the viewer keeps its current page and
  // gets only the notice.
  if (!page.html.empty()) ShowTempPage(folder, page.html, kHadithSearchedPageFile, view);
  return std::move(page.notices);
}

}  // namespace qalamora
