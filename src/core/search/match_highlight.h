#pragma once
// The word highlight on every place a search's match test finds its query.
#include <string>
#include <string_view>

namespace qalamora {

// `text` is stored text (UTF-8 when `utf8`, else Windows-1256); `utf8Query` is
// the query as typed. Each occurrence the match test finds (any letter case,
// vowel marks the query lacks passed over, the marks on its last letter
// included, letter variants folded when `letterVariants`) is wrapped in the
// word highlight, as stored. An empty query changes nothing.
std::string HighlightMatches(std::string_view text, bool utf8, std::string_view utf8Query,
                             bool letterVariants);

}  // namespace qalamora
