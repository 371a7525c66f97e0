#pragma once
// The small verse pages of the verse pop-up window: a word-index verse
// ("muj3.htm") and a search hit ("muj4.htm"), each with the word highlighted.
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;
struct QuranSession;

inline constexpr std::string_view kWordVersePageFile = "muj3.htm";
inline constexpr std::string_view kSearchHitPageFile = "muj4.htm";
inline constexpr std::string_view kDetailedVerseCaption = "Detailed Verse";

// The verse of reference verse:surah in "qur_a" with `word` highlighted.
std::string BuildWordVersePage(const ProgramFolder& folder, std::string_view reference,
                               std::string_view word);
// The pop-up window's frame caption: verse + " : " + surah name.
std::string WordVerseCaption(std::string_view reference);
// viewVerseX: the page of `reference` with the session's current word
// highlighted, shown as "muj3.htm" in `view`.
void viewVerseX(const ProgramFolder& folder, const QuranSession& session,
                std::string_view reference, HtmlView& view);

// Verse `key` of `text` with `word` highlighted, in the text's direction.
std::string BuildSearchHitPage(const ProgramFolder& folder, std::string_view key,
                               std::string_view text, std::string_view word);
// viewVerseY: builds the page and shows it as "muj4.htm" in `view`.
void viewVerseY(const ProgramFolder& folder, std::string_view key, std::string_view text,
                std::string_view word, HtmlView& view);

}  // namespace qalamora
