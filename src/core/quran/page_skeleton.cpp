/*
 * Assembles the fixed pieces of generated pages: META header, title, style blocks, word highlight
 * and verse picture. BuildSingleVersePage joins them as comment line, MetaHeader, PageTitle,
 * "</title>", StyleBlock, body and closing.
 */
#include "quran/page_skeleton.h"

#include <cstdint>

#include "storage/data_files.h"
#include "text/string_edit.h"
#include "text/url_path.h"
#include "text/windows1256.h"

namespace qalamora {

std::string MetaHeader(std::string_view charset) {
  return std::string(kMetaStart) + std::string(charset) + std::string(kMetaEnd);
}

std::string StyleBlock(std::initializer_list<std::string_view> rules) {
  // The rules sit inside an HTML comment within the style element, each followed by CRLF.
  std::string block = "<style>" + std::string(kCrLf) + "<!--" + std::string(kCrLf);
  for (std::string_view rule : rules) block += std::string(rule) + std::string(kCrLf);
  return block + "-->" + std::string(kCrLf) + "</style>" + std::string(kCrLf);
}

std::string LinkStyleBlock() { return StyleBlock({kLinkRule, kHoverRule}); }

std::string HighlightWord(std::string_view text, std::string_view word) {
  const std::string highlight = "<span style='background-color: #FFCCFF'><font color='blue'><u>" +
                                std::string(word) + "</u></font></span>";
  return Replaced(text, word, highlight);
}

std::string PageTitle(std::string_view title, std::string_view charset) {
  // The comparison is exact, so only "windows-1256" skips conversion. On any other charset, bytes
  // below 0x80 pass through, and each higher byte is mapped with Windows1256ToUnicode and written
  // as a decimal "&#N;" reference.
  if (charset == kPageCodePage) return std::string(title);
  std::string text;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      text += c;
    else
      text += "&#" + std::to_string(static_cast<std::uint32_t>(Windows1256ToUnicode(byte))) + ";";
  }
  return text;
}

std::string_view PageCharset(std::string_view charset) {
  // An empty catalogue charset becomes windows-1256, and any other value is kept as given.
  return charset.empty() ? kPageCodePage : charset;
}

std::string VersePicture(std::string_view root, std::string_view key) {
  // The source is UrlPath(root), then the picture folder, then key + ".png".
  return "<p align='center'><img border='0' src='" + UrlPath(root) + std::string(kPictureFolder) +
         std::string(key) + ".png'></p>";
}

}  // namespace qalamora
