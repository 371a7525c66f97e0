#pragma once
// The verse list of one word ("muj2.htm"): every verse that holds it, cut
// around the word, with the word highlighted.
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;
struct QuranSession;

// A word argument names a word and its group: word key + "@" + group number.
struct WordArgument {
  std::string key, group;
};
WordArgument SplitWordArgument(std::string_view argument);

// GetMujamSurahName: the surah's name as the verse list prints it.
std::string GetMujamSurahName(const ProgramFolder& folder, std::string_view surah);

struct VerseList {
  std::string html;
  std::string word;  // the word as the verse text holds it: becomes the current word
};
VerseList BuildVerseList(const ProgramFolder& folder, std::string_view wordArgument);

// CreateVerseList: builds the list, makes its word the session's current word
// and shows it as "muj2.htm" in `view`.
void CreateVerseList(const ProgramFolder& folder, QuranSession& session,
                     std::string_view wordArgument, HtmlView& view);

inline constexpr std::string_view kWordExcludedText =
    "<p dir=ltr>This kalimah or letter found more than 100 times in Al-Quran and has been "
    "excluded from this mu'jam.</p>";

}  // namespace qalamora
