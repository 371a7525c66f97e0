/*
 * Builds and shows the page of one verse in one catalogue text. BuildSingleVersePage takes
 * direction, charset and language from the catalogue and colours and fonts from the settings. It
 * assembles the page from the page_skeleton pieces. viewVersEZ hands the result to ShowTempPage
 * under the name wow2.htm.
 */
#include "quran/single_verse_page.h"

#include "quran/page_skeleton.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_text.h"
#include "show_temp_page.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/string_edit.h"
#include "text/url_path.h"

namespace qalamora {

std::string BuildSingleVersePage(const ProgramFolder& folder, std::string_view key,
                                 std::string_view text) {
  const std::string dir = CatalogueValue(folder, text, "dir");
  const std::string charset = CatalogueValue(folder, text, "charset");
  const bool arabic = CatalogueValue(folder, text, "lang") == "ar";
  const std::string background = ReadSetting(folder, Setting::kBackgroundColor);
  // Arabic texts get "Traditional Arabic" with the Arab size and colour settings. Other texts take
  // font, size and colour from the Ajam settings.
  const std::string font =
      arabic ? "Traditional Arabic" : ReadSetting(folder, Setting::kAjamFontType);
  const std::string colour =
      ReadSetting(folder, arabic ? Setting::kArabFontColor : Setting::kAjamFontColor);
  const std::string size =
      ReadSetting(folder, arabic ? Setting::kArabFontSize : Setting::kAjamFontSize);
  const std::string bodyRule =
      "body      { font-family:" + font + "; color: " + colour + ";font-size:" + size + " }";

  // The same PageCharset value goes to the META header and to PageTitle. The title is therefore
  // converted to references only when the page declares a charset other than windows-1256.
  std::string page = std::string(kPageCommentLine) + MetaHeader(PageCharset(charset)) +
                     PageTitle(TranslateKey(key, 1, "Ayat", "Surah"), PageCharset(charset)) +
                     "</title>" + StyleBlock({kLinkRule, kHoverRule, bodyRule, kPreRule}) +
                     "</head><BODY dir=" + dir + " BGCOLOR='" + background + "'>";
  // With singlewpng = "1", the picture heads the page above the text's heading, followed by a
  // rule.
  if (ReadSetting(folder, Setting::kSingleWPng) == "1")
    page += "<P align=center><img src='" + UrlPath(folder.Root()) + std::string(kPictureFolder) +
            std::string(key) + ".png'><hr size=1></p>";
  // The picture pseudo-text (the catalogue's first section) has no entries: its verse is its
  // picture.
  const std::vector<std::string> texts = CatalogueTexts(folder);
  // Only the first catalogue section counts as the picture. An empty catalogue means no text is.
  const bool picture = !texts.empty() && texts.front() == text;
  page += "<B>" + CatalogueValue(folder, text, "regname") + "</b><br><BR>" +
          (picture ? VersePicture(folder.Root(), key) : ReadTextEntry(folder, text, key)) +
          std::string(kPageClosing);
  // Runs after assembly, so the inline style is stripped wherever it appears, including in entries
  // read from data.
  ReplaceAll(page, kInlineBrownStyle, "");
  return page;
}

void viewVersEZ(const ProgramFolder& folder, std::string_view key, std::string_view text,
                HtmlView& view) {
  ShowTempPage(folder, BuildSingleVersePage(folder, key, text), kSingleVersePageFile, view);
}

}  // namespace qalamora
