/*
 * Splits a hadith's stored text at its three markers into chain, body and notes, and turns edited
 * parts back into coloured page markup. kMarkers ties each marker to its HadithParts member and
 * its colour setting, so splitting and rendering walk the same table in the same order.
 * SplitHadithText is SplitHadithMarkup with each part then reduced to plain text. HadithPartsHtml
 * takes both the plain parts and the markup split of the same book text, and compares them to
 * choose what to show.
 */
#include "hadith/hadith_text_parts.h"

#include <array>

#include "hadith/hadith_settings.h"
#include "hadith/hadith_store.h"
#include "text/html_text.h"
#include "text/markup_plain.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

struct Marker {
  std::string_view text;
  // A pointer to member, so one loop over kMarkers can read or fill the matching part of any
  // HadithParts.
  std::string HadithParts::*part;
  HadithSetting colour;  // of the text settings
};

constexpr std::array<Marker, 3> kMarkers = {
    {{"#SANAD#", &HadithParts::sanad, HadithSetting::kSanad},
     {"#MATAN#", &HadithParts::matan, HadithSetting::kMatan},
     {"#NOTAS#", &HadithParts::notes, HadithSetting::kNotes}}};

std::string TrimmedPart(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  // first was found, so find_last_not_of cannot fail here; "  ab \n" gives first 2, last 3, length
  // 2, "ab".
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

void AddTo(std::string& part, std::string_view html) {
  const std::string text = TrimmedPart(html);
  if (text.empty()) return;
  // A piece that trims to nothing adds no "<br>", so a marker followed at once by another leaves
  // no blank line.
  part += (part.empty() ? "" : "<br>") + text;
}

std::string PlainPart(std::string_view html) { return TrimmedPart(PlainTextOfMarkup(html)); }

}  // namespace

HadithParts SplitHadithMarkup(std::string_view tost) {
  HadithParts parts;
  std::string* current = nullptr;  // before the first marker
  size_t from = 0;
  while (true) {
    // Finds the nearest marker at or after from; at stays npos when none follows, and the rest of
    // the text becomes the last piece.
    size_t at = std::string_view::npos;
    const Marker* next = nullptr;
    for (const Marker& marker : kMarkers) {
      const size_t found = tost.find(marker.text, from);
      if (found < at) {
        at = found;
        next = &marker;
      }
    }
    const std::string_view piece = tost.substr(from, at == std::string_view::npos ? at : at - from);
    if (!current) {
      // Unmarked text is the body; text ahead of a marker belongs to the chain.
      current = next ? &parts.sanad : &parts.matan;
    }
    AddTo(*current, piece);
    if (!next) break;
    // Each later piece goes to the part of the marker just passed: "a#MATAN#b#NOTAS#c" gives sanad
    // "a", matan "b" and notes "c".
    current = &(parts.*next->part);
    from = at + next->text.size();
  }
  return parts;
}

HadithParts SplitHadithText(std::string_view tost) {
  const HadithParts markup = SplitHadithMarkup(tost);
  return {PlainPart(markup.sanad), PlainPart(markup.matan), PlainPart(markup.notes)};
}

HadithParts TrimmedParts(const HadithParts& parts) {
  return {TrimmedPart(parts.sanad), TrimmedPart(parts.matan), TrimmedPart(parts.notes)};
}

std::string HadithPartsHtml(const ProgramFolder& folder, const HadithParts& parts,
                            const HadithParts& bookMarkup) {
  std::string html;
  for (const Marker& marker : kMarkers) {
    const std::string& text = parts.*marker.part;
    if (text.empty()) continue;
    const std::string& book = bookMarkup.*marker.part;
    std::string shown = book;
    // A part whose plain text still equals the book's keeps the book's own markup; only a changed
    // part is rebuilt from plain text.
    if (PlainPart(book) != text) {
      shown = EscapedMarkup(text);
      ReplaceAll(shown, "\r", "");
      ReplaceAll(shown, "\n", "<br>");
    }
    if (!html.empty()) html += "<br><BR>";
    html += "<font color='" + ReadHadithSetting(folder, marker.colour) + "'>" + shown + "</font>";
  }
  return html;
}

}  // namespace qalamora
