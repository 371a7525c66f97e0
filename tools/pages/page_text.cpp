/*
 * Turns one UTF-8 verse into the bytes of its entry. It decodes to code points, reads C1 controls
 * as Windows-1252 punctuation, collapses blanks and, if asked, maps Farsi yeh. It then escapes
 * markup, slashes and an enclosing quote pair, and encodes the rest as TextEncoding says. The
 * caller passes one PageTextChanges through every verse of a text, and DescribeChanges turns that
 * running tally into one line. IsValidUtf8 stands apart as a strict check of raw bytes.
 */
#include "pages/page_text.h"

#include <array>
#include <cstdio>

#include "text/windows1256.h"

namespace qalamora::data {
namespace {

// Windows-1252 characters of the bytes 0x80..0x9F (0 where it has none): texts
// decoded with the wrong code page carry them as C1 control characters.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'; }

// These marks are skipped when looking for the letter after a yeh, so a yeh that carries a vowel
// mark still joins what follows.
bool IsArabicMark(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
         c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// A letter that a preceding yeh connects to (hamza alone joins nothing).
bool JoinsFromRight(char32_t c) {
  if (c == 0x200D) return true;  // zero-width joiner
  return (c >= 0x0622 && c <= 0x064A) || c == 0x0620 || (c >= 0x066E && c <= 0x066F) ||
         (c >= 0x0671 && c <= 0x06D3) || c == 0x06D5 || (c >= 0x06EE && c <= 0x06EF) ||
         (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF;
}

// Drops leading blanks, makes each run of blanks one space and removes a trailing space. For
// example, " a \t b " becomes "a b". The flag is set only when the output differs from the input.
std::u32string CollapseBlanks(std::u32string_view in, bool& changed) {
  std::u32string out;
  out.reserve(in.size());
  for (char32_t c : in) {
    if (IsBlank(c)) {
      // A single space after a non-blank is the only blank that leaves the text as it was.
      if (c != U' ' || out.empty() || out.back() == U' ') changed = true;
      if (!out.empty() && out.back() != U' ') out.push_back(U' ');
      continue;
    }
    out.push_back(c);
  }
  if (!out.empty() && out.back() == U' ') {
    out.pop_back();
    changed = true;
  }
  return out;
}

// Each U+06CC becomes U+064A when the next character that is not a mark joins from the right.
// Otherwise it becomes U+0649, which covers the end of the text, a space or a hamza. Every yeh
// mapped adds one to the count.
void MapFarsiYeh(std::u32string& text, long& count) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 0x06CC) continue;
    size_t next = i + 1;
    while (next < text.size() && IsArabicMark(text[next])) ++next;
    text[i] =
        next < text.size() && JoinsFromRight(text[next]) ? char32_t{0x064A} : char32_t{0x0649};
    ++count;
  }
}

// A decimal reference, e.g. U+067E becomes "&#1662;".
void AppendReference(std::string& out, char32_t c) { out += "&#" + std::to_string(c) + ";"; }

// The reference for a character that means something to HTML or to the
// program's entry reader, or nullptr for any other character.
const char* MarkupReference(char32_t c) {
  switch (c) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'/':
      return "&#47;";
    case U'\\':
      return "&#92;";
    default:
      return nullptr;
  }
}

}  // namespace

// The order of steps matters: blanks are collapsed before the yeh mapping and the quote-pair test,
// so a trailing tab or space cannot hide a closing mark or a word end.
std::optional<std::string> PreparePageText(std::string_view utf8, const PageTextOptions& options,
                                           PageTextChanges& changes) {
  std::u32string text = DecodeUtf8(utf8);
  for (char32_t& c : text) {
    // The five bytes with no Windows-1252 character (0 in the table) are left as they are.
    if (c < 0x80 || c > 0x9F || kWindows1252High[c - 0x80] == 0) continue;
    c = kWindows1252High[c - 0x80];
    ++changes.controlCharacters;
  }
  bool blanksChanged = false;
  // Blanks are counted once per verse, however many runs changed, which matches the "verses" in
  // DescribeChanges.
  text = CollapseBlanks(text, blanksChanged);
  if (blanksChanged) ++changes.blanks;
  if (options.farsiYehToArabic) MapFarsiYeh(text, changes.farsiYeh);

  // The INI reader drops a pair of quotation marks around a whole value.
  const bool quotePair = text.size() >= 2 && (text.front() == U'"' || text.front() == U'\'') &&
                         text.back() == text.front();
  if (quotePair) ++changes.quotePairs;

  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // Only the opening mark is escaped, which breaks the pair the INI reader would strip. For
    // example, "ab" in quotes becomes &#34;ab followed by a plain closing quote.
    if (i == 0 && quotePair) {
      AppendReference(out, c);
      continue;
    }
    if (const char* reference = MarkupReference(c)) {
      out += reference;
      // Slashes and the HTML characters are tallied apart because DescribeChanges reports them in
      // separate parts.
      ++(c == U'/' || c == U'\\' ? changes.slashes : changes.markup);
      continue;
    }
    // In UTF-8 every character that needs no markup reference is kept as it is.
    if (options.encoding == TextEncoding::kUtf8) {
      out += EncodeUtf8(std::u32string_view(&text[i], 1));
      continue;
    }
    // In both Windows-1256 modes, a character the code page holds is one byte. Otherwise the plain
    // mode rejects the whole verse, and the mode with references writes &#N; and counts it per
    // character.
    if (const auto byte = UnicodeToWindows1256(c)) {
      out.push_back(static_cast<char>(*byte));
      continue;
    }
    if (options.encoding == TextEncoding::kWindows1256) return std::nullopt;
    AppendReference(out, c);
    ++changes.references[c];
  }
  return out;
}

// Joins the non-zero tallies with "; " in a fixed order and gives "none" when every tally is zero.
std::string DescribeChanges(const PageTextChanges& changes) {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
  if (changes.farsiYeh)
    add("Farsi yeh (U+06CC) written as Arabic yeh where it joins the next letter and as alef "
        "maksura "
        "where it ends a word, the same shapes (" +
        std::to_string(changes.farsiYeh) + " letters)");
  if (!changes.references.empty()) {
    std::string list;
    // The map keeps code points in ascending order, so the list reads like "U+067E x3, U+0686 x1".
    for (const auto& [c, n] : changes.references) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      list += (list.empty() ? "" : ", ") + std::string(code) + " x" + std::to_string(n);
    }
    add("letters that Windows-1256 lacks written as HTML character references: " + list);
  }
  if (changes.controlCharacters)
    add("C1 control characters read as the Windows-1252 punctuation they stand for (" +
        std::to_string(changes.controlCharacters) + ")");
  if (changes.slashes)
    add("slashes written as &#47; and &#92;, since the program drops / and \\ from entries (" +
        std::to_string(changes.slashes) + ")");
  if (changes.markup)
    add("&, < and > written as &amp;, &lt; and &gt; (" + std::to_string(changes.markup) + ")");
  if (changes.quotePairs)
    add("an opening quotation mark written as a character reference where a verse also ends with "
        "one, since the INI reader would drop the pair (" +
        std::to_string(changes.quotePairs) + " verses)");
  if (changes.blanks)
    add("tabs and runs of blanks made one space (" + std::to_string(changes.blanks) + " verses)");
  return out.empty() ? "none" : out;
}

// A lead byte that is itself a continuation byte (0x80–0xBF), or 0xF8 and above, fails at once.
bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    char32_t cp = 0, minimum = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // Leads 0xC0 and 0xC1 pass here but fail the minimum test below; for example, C0 80 decodes
      // to 0, which is under 0x80.
      length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      // Leads 0xF5 to 0xF7 are taken here but decode above 0x10FFFF and fail below.
      length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    // A sequence cut off by the end of the input fails.
    if (i + length > bytes.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values beyond Unicode and UTF-16 surrogate halves.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace qalamora::data
