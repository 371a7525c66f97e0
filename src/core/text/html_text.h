#pragma once
// Text the reader typed, made safe to put into a generated page.
#include <string>
#include <string_view>

namespace qalamora {

// Program-code-page bytes as HTML text in plain ASCII: markup characters and
// quotes become entities and every non-ASCII character a numeric reference, so
// the text reads the same whatever charset the page declares.
std::string HtmlText(std::string_view bytes);

}  // namespace qalamora
