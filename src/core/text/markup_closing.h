#pragma once
// Markup that a fragment leaves open: a hadith text ends inside the colour of
// its last marker, and a page that puts such fragments one after the other
// would carry that colour into the next.
#include <string>
#include <string_view>

namespace qalamora {

// The end tags of the text-level elements (font, b, i, u, span, strong, em,
// sub, sup) that `html` opens and does not close, innermost first. End tags
// with nothing open to close are passed over, as a browser does.
std::string ClosingTags(std::string_view html);

}  // namespace qalamora
