/*
 * Parses a number as a box may hold it. Spaces are trimmed and one leading "+" is dropped, since
 * from_chars rejects it. The whole rest must then parse to a finite double.
 */
#include "text/numeric_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "text/string_edit.h"

namespace qalamora {

std::optional<double> NumericValue(std::string_view text) {
  std::string trimmed = Trim(text);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  if (trimmed.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace qalamora
