#include "lookup/lookup_parts.h"

#include <cmath>
#include <limits>

#include "quran/surah_table.h"
#include "storage/ini_document.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {

LookupNumber ReadLookupNumber(std::string_view text) {
  // "99999x" is not whole rather than too large: the digits rule reads the whole text.
  const std::optional<long long> value = DigitsNumber(Trim(text));
  if (!value) return {0, LookupNumberFault::kNotWhole};
  if (*value > kLargestLookupNumber) return {0, LookupNumberFault::kTooLarge};
  return {static_cast<int>(*value), LookupNumberFault::kNone};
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
  return SurahVerseCount(WholeNumber(resolved).value_or(-1));
}

}  // namespace qalamora
