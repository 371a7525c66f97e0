#include "text/html_text.h"

#include "text/windows1256.h"

namespace qalamora {

std::string HtmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\\':  // a page writer drops every backslash
        out += "&#92;";
        break;
      default:
        if (byte < 0x80)
          out += c;
        else
          out += "&#" + std::to_string(static_cast<unsigned>(Windows1256ToUnicode(byte))) + ";";
    }
  }
  return out;
}

}  // namespace qalamora
