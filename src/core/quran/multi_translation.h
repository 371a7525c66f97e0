#pragma once
// The translations block of the main verse page: every text the reader has
// chosen in the catalogue, one after the other, each under its heading.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;
struct QuranSession;

// The HTML block of all chosen texts of the verse `key`. The verse picture (the
// first section when chosen) counts as a text in use; every text in use after
// the first is preceded by "<hr size=1>". A text marked "multi" = "0" is refused
// with a red paragraph while other texts are chosen with it. Stores in
// session.pageCharset the charset of the texts read, so the page that holds
// them can declare it (empty when no text was read from a text file).
std::string MultiTranslationSupport(const ProgramFolder& folder, std::string_view key,
                                    QuranSession& session);

}  // namespace qalamora
