#pragma once
// Text the reader typed, made safe to put into a generated page.
#include <string>
#include <string_view>

namespace qalamora {

// Program-code-page bytes as HTML text in plain ASCII: markup characters and
// quotes become entities and every non-ASCII character a numeric reference, so
// the text reads the same whatever charset the page declares.
std::string HtmlText(std::string_view bytes);

// Markup characters and quotes as entities, every other byte as it is: for a
// page that declares the text's own charset.
std::string EscapedMarkup(std::string_view text);

}  // namespace qalamora
