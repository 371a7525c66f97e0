#include "text/number_rules.h"

#include <cmath>
#include <limits>

namespace qalamora {
namespace {

// The value of a number written with optional '+' or '-', a fraction or an
// exponent, once the blanks around it are gone.
std::optional<double> FiniteValue(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<long long> DigitsNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr long long kLargest = std::numeric_limits<long long>::max();
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return value;
}

std::optional<double> NumericValue(std::string_view text) { return FiniteValue(text, " "); }

std::optional<int32_t> RoundedNumber(std::string_view text) {
  const std::optional<double> number = FiniteValue(text, " \t");
  if (!number) return std::nullopt;
  // Fractions round half to even, as the program's conversion did.
  const double rounded = std::nearbyint(*number);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(rounded);
}

}  // namespace qalamora
