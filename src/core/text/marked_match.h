#pragma once
// The match test on characters rather than bytes: for UTF-8 texts, and for a
// query that carries vowel marks. Text and query are compared by case key
// (case_key.h), optionally with letter variants folded, and with the marks on
// each letter in canonical order, so fatha + shadda and shadda + fatha are the
// same. A mark of the eight (fathatan ... sukun) that the text has and the
// query does not is passed over; a mark the query has must be on the text's
// letter. A query without marks therefore finds bare and vowelled text alike.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

// Each byte's character.
std::u32string DecodeWindows1256(std::string_view bytes);

// A stored text ready to be searched: its characters in compared form, and
// the byte offset in the stored text of each (one more at the end).
struct MatchText {
  std::u32string chars;
  std::vector<size_t> offsets;
};
MatchText TextForm(std::string_view stored, bool utf8, bool letterVariants);
std::u32string QueryForm(std::u32string_view query, bool letterVariants);

// One occurrence, as character positions of a MatchText: from its first
// letter to past the marks on its last one.
struct MarkedSpan {
  size_t begin = 0, end = 0;
};
// The first occurrence of `query` (a QueryForm) starting at or after `from`;
// an empty query is found at `from`.
std::optional<MarkedSpan> FindMarked(const MatchText& text, std::u32string_view query, size_t from);

// True for fathatan, dammatan, kasratan, fatha, damma, kasra, shadda and sukun.
bool IsVowelMark(char32_t cp);

}  // namespace qalamora
