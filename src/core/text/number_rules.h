#pragma once
// The four ways the program reads a number from text. Each caller names the
// rule its text follows; no other code converts text to a number.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qalamora {

// A number the program wrote itself (keys, counts, fields): an optional '-'
// and decimal digits, nothing else (no blanks, no '+'); nullopt when the text
// is anything else or the value does not fit T.
template <std::integral T = int>
std::optional<T> WholeNumber(std::string_view text) {
  T value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// A run of decimal digits and nothing else (no sign, no blanks); nullopt for
// empty text. A value past the largest long long is capped there, so a long
// run of digits is still a number, only too large.
std::optional<long long> DigitsNumber(std::string_view text);

// Text that reads as a number as a typed or pasted box may hold it: spaces
// around it, a sign, a fraction or an exponent; finite values only.
std::optional<double> NumericValue(std::string_view text);

// The program's conversion of a stored value to a 32-bit integer: blanks
// (spaces and tabs) around it, a sign, a fraction rounded half to even;
// nullopt for anything else or a value outside 32 bits.
std::optional<int32_t> RoundedNumber(std::string_view text);

}  // namespace qalamora
