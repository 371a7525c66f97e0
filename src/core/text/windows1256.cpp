/*
 * Converts between Windows-1256 bytes, Unicode code points and UTF-8. Bytes below 0x80 are ASCII;
 * the upper half goes through a fixed 128-entry table, and a reverse map built from that table
 * answers the other way. The whole-string helpers chain these. Windows1256ToUtf8 maps each byte
 * and then encodes it, while Utf8ToWindows1256 decodes the UTF-8 and fails on the first character
 * that has no byte.
 */
#include "text/windows1256.h"

#include <array>
#include <unordered_map>

namespace qalamora {
namespace {

// Entry i is the code point of byte 0x80 + i.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Built once, on the first lookup of a code point at or above 128, from the table's entries.
const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> map;
    for (int i = 0; i < 128; ++i) map.emplace(kHighHalf[i], static_cast<unsigned char>(128 + i));
    return map;
  }();
  return table;
}

}  // namespace

char32_t Windows1256ToUnicode(unsigned char byte) {
  return byte < 128 ? char32_t{byte} : char32_t{kHighHalf[byte - 128]};
}

std::optional<unsigned char> UnicodeToWindows1256(char32_t cp) {
  if (cp < 128) return static_cast<unsigned char>(cp);
  const auto& table = ReverseTable();
  if (auto it = table.find(cp); it != table.end()) return it->second;
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length. A stray continuation byte, or a lead of 0xF8 and
    // above, gives 0 and is treated as invalid.
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    bool valid = length > 0 && i + length <= utf8.size();
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three and 0x07 for
    // four.
    char32_t cp = length == 1 ? lead : (lead & (0x7F >> length));
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A bad sequence costs one byte and yields one U+FFFD, and decoding resumes at the next byte.
    // For example, "\xC3A" gives U+FFFD and then "A".
    if (!valid) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // Example: U+0627 gives 0xC0 | 0x18 = 0xD8, then 0x80 | 0x27 = 0xA7.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string Windows1256ToUtf8(std::string_view bytes) {
  std::u32string cps;
  cps.reserve(bytes.size());
  for (char c : bytes) cps.push_back(Windows1256ToUnicode(static_cast<unsigned char>(c)));
  return EncodeUtf8(cps);
}

std::optional<std::string> Utf8ToWindows1256(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : DecodeUtf8(utf8)) {
    // Here U+FFFD marks malformed input, so the conversion fails rather than storing a replacement
    // character.
    if (cp == 0xFFFD) return std::nullopt;
    auto byte = UnicodeToWindows1256(cp);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

bool IsArabicVowelMark(unsigned char byte) {
  switch (byte) {
    case 0xF0:
    case 0xF1:
    case 0xF2:
    case 0xF3:
    case 0xF5:
    case 0xF6:
    case 0xF8:
    case 0xFA:
      return true;
    default:
      return false;
  }
}

}  // namespace qalamora
