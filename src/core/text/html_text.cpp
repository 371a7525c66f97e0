#include "text/html_text.h"

#include "text/windows1256.h"

namespace qalamora {

namespace {

// The entity of a markup character or quote; null for any other byte.
const char* MarkupEntity(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return nullptr;
  }
}

}  // namespace

std::string EscapedMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (const char* entity = MarkupEntity(c))
      out += entity;
    else
      out += c;
  }
  return out;
}

std::string HtmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (const char* entity = MarkupEntity(c))
      out += entity;
    else if (c == '\\')  // a page writer drops every backslash
      out += "&#92;";
    else if (byte < 0x80)
      out += c;
    else
      out += "&#" + std::to_string(static_cast<unsigned>(Windows1256ToUnicode(byte))) + ";";
  }
  return out;
}

}  // namespace qalamora
