#include "quran/page_skeleton.h"

#include "text/string_edit.h"

namespace qalamora {

std::string MetaHeader(std::string_view charset) {
  return std::string(kMetaStart) + std::string(charset) + std::string(kMetaEnd);
}

std::string StyleBlock(std::initializer_list<std::string_view> rules) {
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

std::string_view PageCharset(std::string_view charset) {
  return charset.empty() ? kPageCodePage : charset;
}

std::string VersePicture(std::string_view root, std::string_view key) {
  return "<p align='center'><img border='0' src='" + Replaced(root, "\\", "/") + "/pngs/" +
         std::string(key) + ".png'></p>";
}

}  // namespace qalamora
