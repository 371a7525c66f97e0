#pragma once
// The words of a text that is kept ready for a page (markup and character
// references in it), for a place that shows plain text: a dialog's box, a
// window's list.
#include <string>
#include <string_view>

namespace qalamora {

// Tags dropped, "<br>" and "<p>" as line breaks, the named references of the
// markup characters and numeric references decoded. A reference to a
// character the program's code page lacks stays as it is written.
std::string PlainTextOfMarkup(std::string_view html);

}  // namespace qalamora
