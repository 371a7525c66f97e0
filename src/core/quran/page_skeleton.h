#pragma once
// The fixed pieces every generated page is made of: comment line, META header,
// style block, body and closing. Other page generators follow the same pattern.
#include <initializer_list>
#include <string>
#include <string_view>

namespace qalamora {

inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr std::string_view kPageCommentLine =
    "<!--This is beginning of the temporary file belong to Tirvanel Riwana. This file save to be "
    "removed!-->";
inline constexpr std::string_view kMetaStart = "<HTML><META content='text/html; charset=";
inline constexpr std::string_view kMetaEnd =
    "' http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
    "HTTP-EQUIV='Expires' CONTENT='-1'><head><title>";
inline constexpr std::string_view kPageCodePage = "windows-1256";
inline constexpr std::string_view kPreRule =
    "pre          { font-family: traditional arabic; font-size: 12pt; color: #0000FF }";
inline constexpr std::string_view kLinkRule =
    "a            { text-decoration: none; color: #000000 }";
inline constexpr std::string_view kHoverRule =
    "a:hover      { text-decoration: overline underline; color: #FF0000 }";
inline constexpr std::string_view kPageClosing = " </body></head></html>";
// Removed from verse pages: old data carries it inline and it would override
// the reader's text settings.
inline constexpr std::string_view kInlineBrownStyle =
    " style='font-family:traditional arabic;font-size:22;color:brown'";

// META start + charset + META end: the header up to the title text.
std::string MetaHeader(std::string_view charset);

// A title in the program's code page, written for a page of `charset`: as it
// stands on a windows-1256 page, with every non-ASCII character as a numeric
// character reference on any other, so the print header and job name show it.
std::string PageTitle(std::string_view title, std::string_view charset);

// "<style>" CRLF "<!--" CRLF each rule CRLF "-->" CRLF "</style>" CRLF.
std::string StyleBlock(std::initializer_list<std::string_view> rules);
// The style block with the link and hover rules.
std::string LinkStyleBlock();

// Every occurrence of `word` (exact, case-sensitive) wrapped in the word
// highlight; an empty word changes nothing.
std::string HighlightWord(std::string_view text, std::string_view word);

// The centred picture of a verse's Arabic text, "/pngs/" + key + ".png".
std::string VersePicture(std::string_view root, std::string_view key);

// The charset a page declares for text of this charset: its own, or the
// program's code page when none is given.
std::string_view PageCharset(std::string_view charset);

}  // namespace qalamora
