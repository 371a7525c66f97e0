/*
 * Builds the printable extract page from a ";"-separated list of selected verses and hadith, in
 * which hadith keys start with "*" and verse keys do not. ExtractList makes that list from tree
 * nodes, and ExtractSelectionNodes turns it back into nodes with display titles. BuildExtractPage
 * renders each item as a verse block (heading, Arabic text, chosen translations) or a hadith block
 * (book, kitab and bab headings, coloured text), and wraps each block in a div that avoids page
 * breaks. CreateExtractPage shows the result through a temp file and returns the notices gathered,
 * for the caller to show.
 */
#include "lookup/extract_page.h"

#include <algorithm>
#include <cctype>

#include "hadith/hadith_page.h"
#include "hadith/hadith_settings.h"
#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_text.h"
#include "show_temp_page.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/before_after.h"
#include "text/character_references.h"
#include "text/markup_closing.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// The page declares Windows-1256, which is why UTF-8 translations are turned into character
// references below.
constexpr std::string_view kPageHead =
    "<HTML><META content='text/html; charset=windows-1256' http-equiv=Content-Type><META "
    "HTTP-EQUIV='Pragma' CONTENT='no-cache'><META HTTP-EQUIV='Expires' "
    "CONTENT='-1'><head><title>Extract Page</title></head><BODY BGCOLOR=white>";

bool IsUtf8Charset(std::string_view charset) {
  std::string lower(charset);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Compared case-insensitively, so "UTF-8" and "utf8" both match.
  return lower == "utf-8" || lower == "utf8";
}

// A block is printed whole on one page when it fits one, so a verse's heading
// is never left at the foot of a page without its verse.
constexpr std::string_view kBlockStart = "<div style='page-break-inside:avoid'>";
constexpr std::string_view kBlockEnd = "</div>";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

struct TranslationStyle {
  std::string dir, colour, size, face;
};

TranslationStyle StyleOf(const ProgramFolder& folder, std::string_view translation) {
  TranslationStyle style;
  style.dir = CatalogueValue(folder, translation, "dir");
  // Arabic translations (catalogue lang "ar") use the Arabic font settings with a fixed face;
  // every other language uses the non-Arabic settings and font.
  if (CatalogueValue(folder, translation, "lang") == "ar") {
    style.colour = ReadSetting(folder, Setting::kArabFontColor);
    style.size = ReadSetting(folder, Setting::kArabFontSize);
    style.face = "Traditional Arabic";
  } else {
    style.colour = ReadSetting(folder, Setting::kAjamFontColor);
    style.size = ReadSetting(folder, Setting::kAjamFontSize);
    style.face = ReadSetting(folder, Setting::kAjamFontType);
  }
  return style;
}

std::string ArabicPart(const ProgramFolder& folder, std::string_view key) {
  // No Arabic is shown unless kExtWQuran is "1".
  if (ReadSetting(folder, Setting::kExtWQuran) != "1") return "";
  // With kExtractPng set, an image of the verse replaces its text; the root's backslashes become
  // "/" for the image path.
  if (ReadSetting(folder, Setting::kExtractPng) == "1")
    return "<P align=center><img src='" + Replaced(folder.Root(), "\\", "/") +
           std::string(kPictureFolder) + std::string(key) + ".png'></p>";
  // The key's two halves swap around ":", so "a_b" is looked up as "b:a".
  return GetQuranText(folder, GetAfter(key, "_") + ":" + GetBefore(key, "_"));
}

std::string TranslationPart(const ProgramFolder& folder, std::string_view key,
                            std::string_view translation) {
  const TranslationStyle s = StyleOf(folder, translation);
  std::string text = ReadTextEntry(folder, translation, key);
  // The page is Windows-1256; a UTF-8 text keeps its characters as references.
  if (IsUtf8Charset(CatalogueValue(folder, translation, "charset")))
    text = Utf8ToCharacterReferences(text);
  if (s.dir == "rtl") {
    // In right-to-left text, a paragraph with the same direction is reopened after each poem close
    // and each paragraph end, so the lines that follow keep the direction.
    ReplaceAll(text, "</syair> ", "</syair><p dir=" + s.dir + ">");
    ReplaceAll(text, "</p>", "</p><p dir=" + s.dir + ">");
  }
  // The style ends with "'>", which closes both the span's and the paragraph's opening tags.
  const std::string style =
      " style='font-family:" + s.face + ";font-size:" + s.size + ";color:" + s.colour + "'>";
  return "<span dir=" + s.dir + style + "<p dir=" + s.dir + style + text + "</p></span>";
}

}  // namespace

std::string ExtractList(const ProgramFolder& folder, const std::vector<TreeNodeData>& nodes) {
  std::string list;
  for (const TreeNodeData& node : nodes) {
    const std::string& key = node.key;
    // Chapter nodes, hadith or verse, add nothing to the list.
    if (StartsWith(key, "root") || StartsWith(key, "*root")) continue;
    if (key.front() == '*') {
      const std::string book = GetBefore(key.substr(1), "_");
      const std::string number = GetAfter(key, "_");
      // A hadith node's key carries its printed number, and the book's paging file turns it into
      // the text entry: "*3_45" becomes "*3_" plus the value of key "45" in section "page".
      list += "*" + book + "_" + ReadIniValue(folder, PagingFilePath(book), "page", number) + ";";
    } else {
      list += key + ";";
    }
  }
  // Drops the trailing ";" so separators stand only between items.
  if (!list.empty()) list.pop_back();
  return list;
}

std::vector<TreeNodeData> ExtractSelectionNodes(const ProgramFolder& folder,
                                                std::string_view list) {
  std::vector<TreeNodeData> nodes;
  if (list.empty()) return nodes;
  for (std::string_view item : SplitViews(list, ";")) {
    TreeNodeData node;
    node.key = item;
    // A hadith item loses its "*" before its title is looked up; a verse item goes to
    // TranslateKey.
    node.text = StartsWith(item, "*") ? TranslateKeyHadith(folder, item.substr(1))
                                      : TranslateKey(item, 1, "Ayat", "Surah");
    nodes.push_back(std::move(node));
  }
  return nodes;
}

bool ExtractNeedsTranslation(std::string_view list) {
  if (list.empty()) return false;
  const std::vector<std::string_view> items = SplitViews(list, ";");
  // Translations matter only when at least one item is a verse; a list of hadith alone needs none.
  return std::any_of(items.begin(), items.end(),
                     [](std::string_view item) { return !StartsWith(item, "*"); });
}

std::vector<ExtractTranslation> ExtractTranslations(const ProgramFolder& folder) {
  std::vector<ExtractTranslation> choices;
  for (const std::string& text : OfferedTexts(folder)) {
    // The Arabic sources are already in every verse block.
    if (FoldIniName(text) == "qur_a" || FoldIniName(text) == kPictureText) continue;
    choices.push_back({text, ChoiceName(folder, text)});
  }
  return choices;
}

std::string ExtractGetQuran(const ProgramFolder& folder, std::string_view key,
                            const std::vector<std::string>& translations) {
  // The Arabic text takes the first translation's colour; with no translation, StyleOf is asked
  // with an empty name.
  const std::string colour =
      StyleOf(folder, translations.empty() ? std::string_view() : translations.front()).colour;
  std::string block = "<P dir=ltr><B><font face ='traditional arabic' size=2>" +
                      TranslateKey(key, 1, "Ayat", "Surah") +
                      "</font></b></p><p dir=rtl style='font-family:traditional arabic;font-size:" +
                      ReadSetting(folder, Setting::kArabFontSize) + ";color:" + colour + "'>" +
                      ArabicPart(folder, key) + "</p>";
  for (const std::string& translation : translations)
    block += TranslationPart(folder, key, translation);
  return block;
}

ExtractPart ExtractGetHadith(const ProgramFolder& folder, std::string_view item) {
  ExtractPart part;
  if (item.empty()) {
    // An empty hadith key yields only the notice and no block text.
    part.notices.push_back(kZeroHadithId);
    return part;
  }
  HadithText text = GetHadithText(folder, item);
  // A read error is noted, but the block is still built from whatever text came back.
  if (text.error) part.notices.push_back(*text.error);
  const HadithHeadings headings = EntryHeadings(folder, item, part.notices);
  const std::string book = SplitHadithKey(item).book;
  part.html = "<p style='font-family:traditional arabic;font-size:22' dir='rtl'><b><font color=" +
              ReadHadithSetting(folder, HadithSetting::kSunan) + ">" +
              GetConfigH(folder, book, "arab") +
              "</font></b> / <b><font color=" + ReadHadithSetting(folder, HadithSetting::kKitab) +
              ">" + headings.kitab +
              "</font></b><BR><font color=" + ReadHadithSetting(folder, HadithSetting::kBab) + ">" +
              headings.bab + "</font><BR><BR>" + ColourHadithMarkers(folder, text.text) + "</p>";
  return part;
}

ExtractPart BuildExtractPage(const ProgramFolder& folder, std::string_view list,
                             const std::vector<std::string>& translations) {
  ExtractPart page;
  page.html = kPageHead;
  bool first = true;
  for (std::string_view item : SplitViews(list, ";")) {
    // The rule goes between blocks, never before the first.
    if (!first) page.html += "<hr size=1>";
    first = false;
    std::string block;
    if (StartsWith(item, "*")) {
      ExtractPart hadith = ExtractGetHadith(folder, item.substr(1));
      block = std::move(hadith.html);
      for (Notice& notice : hadith.notices) page.notices.push_back(std::move(notice));
    } else {
      block = ExtractGetQuran(folder, item, translations);
    }
    // Whatever a block leaves open (a hadith ends inside its last colour) ends
    // with it, so the next block has its own colours.
    page.html += std::string(kBlockStart) + block + ClosingTags(block) + std::string(kBlockEnd);
  }
  page.html += "</body></html>";
  return page;
}

std::vector<Notice> CreateExtractPage(const ProgramFolder& folder, std::string_view list,
                                      const std::vector<std::string>& translations,
                                      HtmlView& view) {
  ExtractPart page = BuildExtractPage(folder, list, translations);
  ShowTempPage(folder, page.html, kExtractPageFile, view);
  // The page is already shown by now; the notices are returned for the caller to show after it.
  return std::move(page.notices);
}

}  // namespace qalamora
