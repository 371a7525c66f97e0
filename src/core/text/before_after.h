#pragma once
#include <string>
#include <string_view>

namespace qalamora {

// Text before the first separator; empty when the separator does not occur.
std::string GetBefore(std::string_view text, std::string_view separator);
// Text after the first separator; the whole text when it does not occur.
std::string GetAfter(std::string_view text, std::string_view separator);

}  // namespace qalamora
