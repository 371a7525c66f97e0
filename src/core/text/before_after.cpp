/*
 * Both functions look for the first occurrence only; an empty separator is found at offset zero,
 * so GetBefore gives empty text and GetAfter the whole text.
 */
#include "text/before_after.h"

namespace qalamora {

std::string GetBefore(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string GetAfter(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  return at == std::string_view::npos ? std::string(text)
                                      : std::string(text.substr(at + separator.size()));
}

}  // namespace qalamora
