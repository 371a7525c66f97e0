/*
 * Turns a folder path into a URL path byte by byte. Backslashes become slashes and the listed
 * bytes become "%XX" in upper-case hex, so "C:\A#1" gives "C:/A%231" and a byte 0xC7 gives "%C7".
 */
#include "text/url_path.h"

namespace qalamora {

std::string UrlPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url;
  url.reserve(path.size());
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      url += '/';
    } else if (byte >= 0x80 || c == '#' || c == '?' || c == '%' || c == '\'' || c == '"' ||
               c == '<' || c == '>') {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    } else {
      url += c;
    }
  }
  return url;
}

}  // namespace qalamora
