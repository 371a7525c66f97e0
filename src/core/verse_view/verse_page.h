#pragma once
// The main verse page: every chosen text of the current verse, written as
// "wow1.htm" and shown in the main verse view.
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;
struct QuranSession;

inline constexpr std::string_view kVersePageFile = "wow1.htm";

// The page of session.currentKey titled `title` (the verse frame's caption). It
// declares the charset of the texts it holds.
std::string BuildVersePage(const ProgramFolder& folder, QuranSession& session,
                           std::string_view title);

// viewVerse: builds the page, shows it as "wow1.htm" in `view`, refreshes the
// session's current surah and verse and records the reading. Returns the
// history entry of the verse.
std::string viewVerse(const ProgramFolder& folder, QuranSession& session, std::string_view title,
                      HtmlView& view);

}  // namespace qalamora
