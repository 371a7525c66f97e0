/*
 * Wraps text in single quotes for the shell; it's becomes 'it'\''s'.
 */
#include "common/shell_quote.h"

namespace qalamora::data {

std::string ShellQuote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace qalamora::data
