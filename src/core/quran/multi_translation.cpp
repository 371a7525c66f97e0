/*
 * Builds the HTML translations block of a verse by walking the catalogue texts in order and
 * appending those marked inuse = "1". The first catalogue position is the verse picture. The other
 * texts come from the CD, from a text file or as a refusal paragraph, each wrapped in a span
 * styled from the Arabic or the non-Arabic font settings. As a side effect it sets
 * session.pageCharset.
 */
#include "quran/multi_translation.h"

#include <algorithm>

#include "quran/page_skeleton.h"
#include "quran/quran_session.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "quran/verse_text.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// A "multi" = "0" text may only be shown alone (the picture aside).
bool RefusedBesideOthers(const ProgramFolder& folder) {
  // A missing or non-numeric trnselected gives -1, clamped to 0. With pnginuse = "1" the refusal
  // starts at 3 instead of 2: for example, 2 selected is refused without the picture and allowed
  // with it.
  const int selected =
      std::max(0, WholeNumber(ReadSetting(folder, Setting::kTrnSelected)).value_or(-1));
  const bool picture = ReadSetting(folder, Setting::kPngInUse) == "1";
  return picture ? selected >= 3 : selected >= 2;
}

std::string RefusalParagraph(std::string_view regname) {
  return "<p dir=ltr><font color='red'>Translation for " + std::string(regname) +
         " not supported in multi-translation. To view this translation, please deselect other "
         "translation.</font></p>";
}

}  // namespace

std::string MultiTranslationSupport(const ProgramFolder& folder, std::string_view key,
                                    QuranSession& session) {
  std::string block;
  const std::string surah = GetBefore(key, "_");
  // Cleared first, so a build that reads no text file leaves it empty instead of keeping an
  // earlier page's charset.
  session.pageCharset.clear();
  int position = 0, inUse = 0;
  for (const std::string& text : CatalogueTexts(folder)) {
    // position counts every catalogue text and inUse counts only chosen ones. Position 1 is
    // treated as the picture whatever its section name.
    ++position;
    if (CatalogueValue(folder, text, "inuse") != "1") continue;
    ++inUse;
    if (position == 1) {
      block += VersePicture(folder.Root(), key);
      continue;
    }
    const std::string lang = CatalogueValue(folder, text, "lang");
    const std::string regname = CatalogueValue(folder, text, "regname");
    const std::string fromcd = CatalogueValue(folder, text, "fromcd");
    const std::string multi = CatalogueValue(folder, text, "multi");
    std::string entry;
    if (multi == "0" && RefusedBesideOthers(folder)) {
      entry = RefusalParagraph(regname);
    } else if (multi != "0" && fromcd == "1") {
      entry = ReadCdEntry(folder, text, key);
    } else {
      // Each text read from a file overwrites the charset, so with several such texts the last one
      // read wins.
      session.pageCharset = CatalogueValue(folder, text, "charset");
      entry = ReadFile(folder, key, text, surah);
    }
    const std::string dir = CatalogueValue(folder, text, "dir");
    // The picture takes inUse 1 and skips this step, so the first text after it still gets a
    // separator.
    if (inUse != 1) block += "<hr size=1>";
    if (lang != "ar") {
      block += "<br><span dir=" + dir +
               " style='font-family:" + ReadSetting(folder, Setting::kAjamFontType) +
               ";font-size:" + ReadSetting(folder, Setting::kAjamFontSize) +
               ";color:" + ReadSetting(folder, Setting::kAjamFontColor) + "'><p><b>" + regname +
               "</b><BR><BR>" + entry + "</p></span>";
    } else {
      // Arabic texts use a fixed font family and take only size and colour from the settings.
      block += "<br><span dir=" + dir + " style='font-family:traditional arabic;font-size:" +
               ReadSetting(folder, Setting::kArabFontSize) +
               ";color:" + ReadSetting(folder, Setting::kArabFontColor) + "'><B>" + regname +
               "</b><BR><BR>" + entry + "</p></span> ";
    }
  }
  return block;
}

}  // namespace qalamora
