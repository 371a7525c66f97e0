#pragma once
// The one match test every search uses: a stored text (Windows-1256 bytes) is a
// hit when the query, as typed, occurs in it once its vowel marks are removed,
// ignoring letter case. A query that carries vowel marks finds the text whose
// letters carry them (see marked_match.h).
#include <array>
#include <string>
#include <string_view>

namespace qalamora {

// Removes fathatan, dammatan, kasratan, fatha, damma, kasra, shadda and sukun
// (bytes F0 F1 F2 F3 F5 F6 F8 FA) and nothing else. Lets the UI breathe once.
std::string RemoveVowelMarks(std::string_view text);

// True when `pattern` occurs in `text` under simple upper-case mapping of the
// characters the bytes stand for; Arabic letters compare exactly.
bool ContainsText(std::string_view pattern, std::string_view text);

// Bytes that ContainsText treats as equal share one key: the smallest byte of
// their class. Lets a search fold once and compare plain bytes.
const std::array<unsigned char, 256>& CaseKeyBytes();

// ContainsText(query, RemoveVowelMarks(stored)) for a query without marks.
bool IsSearchMatch(std::string_view query, std::string_view stored);

}  // namespace qalamora
