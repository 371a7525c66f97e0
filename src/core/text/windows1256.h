#pragma once
// The program's code page. Data files and generated pages are Windows-1256 bytes;
// this is the one place that knows how those bytes map to Unicode.
#include <optional>
#include <string>
#include <string_view>

namespace qalamora {

// Unicode code point of one Windows-1256 byte (every byte maps to a character).
char32_t Windows1256ToUnicode(unsigned char byte);

// The Windows-1256 byte of a code point, or nullopt when the code page lacks it.
std::optional<unsigned char> UnicodeToWindows1256(char32_t cp);

// Whole-string conversions. Decoding never fails.
std::string Windows1256ToUtf8(std::string_view bytes);

// Fathatan, dammatan, kasratan, fatha, damma, kasra, shadda and sukun: the
// marks a search or a highlight passes over in vowelled text.
bool IsArabicVowelMark(unsigned char byte);

// Encodes UTF-8 text; nullopt when a character has no Windows-1256 byte or the
// UTF-8 is malformed, so callers never get a silently changed text.
std::optional<std::string> Utf8ToWindows1256(std::string_view utf8);

// Decodes UTF-8 into code points; invalid sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace qalamora
