#pragma once
#include <optional>
#include <string_view>

namespace qalamora {

// The value of text that reads as a number (blanks around it, a sign, a
// fraction or an exponent allowed), as a typed or pasted box may hold it;
// nullopt for anything else.
std::optional<double> NumericValue(std::string_view text);

}  // namespace qalamora
