#include "lookup/lookup_parts.h"

#include <cmath>
#include <limits>

#include "quran/surah_table.h"
#include "storage/ini_document.h"
#include "text/numeric_text.h"
#include "text/string_edit.h"

namespace qalamora {

LookupNumber ReadLookupNumber(std::string_view text) {
  const std::string digits = Trim(text);
  if (digits.empty()) return {0, LookupNumberFault::kNotWhole};
  int value = 0;
  bool tooLarge = false;
  for (const char c : digits) {
    if (c < '0' || c > '9') return {0, LookupNumberFault::kNotWhole};
    // Keep reading after an overflow so "99999x" is still reported as not whole.
    if (!tooLarge) value = value * 10 + (c - '0');
    if (value > kLargestLookupNumber) tooLarge = true;
  }
  if (tooLarge) return {0, LookupNumberFault::kTooLarge};
  return {value, LookupNumberFault::kNone};
}

namespace {

// The whole number a numeric text holds, when it is one that fits an int.
std::optional<int> WholeValue(std::string_view text) {
  const std::optional<double> value = NumericValue(text);
  if (!value || std::trunc(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::string ResolveLookupSurah(std::string_view part) {
  if (NumericValue(part)) {
    const std::optional<int> whole = WholeValue(part);
    return whole ? std::to_string(*whole) : std::string(part);
  }
  // An empty needle is found in every name; it names no surah.
  if (Trim(part).empty()) return std::string(part);
  return std::to_string(MatchSurahName(part));
}

std::string ResolveLookupBook(std::string_view part) {
  // The book list's reader drops these blanks around a section name too.
  const std::optional<int> whole = WholeValue(TrimIniBlanks(part));
  return whole ? std::to_string(*whole) : std::string(part);
}

bool IsBookNumber(std::string_view resolved) {
  return !resolved.empty() && resolved.find_first_not_of("0123456789") == std::string_view::npos;
}

int LookupSurahVerseCount(std::string_view resolved) {
  return SurahVerseCount(ParseNumber(resolved));
}

}  // namespace qalamora
