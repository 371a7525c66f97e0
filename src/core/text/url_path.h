#pragma once
// A program folder path written into a page as the start of a file URL.
#include <string>
#include <string_view>

namespace qalamora {

// Backslashes become "/"; bytes of 0x80 and above and the characters that
// would end or change a URL or its quoted attribute ("#", "?", "%", "'", '"',
// "<", ">") are percent-encoded, so a folder named in any script or with any
// punctuation still names the same file whatever charset the page declares.
// A plain ASCII path comes back unchanged.
std::string UrlPath(std::string_view path);

}  // namespace qalamora
