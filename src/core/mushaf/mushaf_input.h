#pragma once
// What the reader types to move in the Mushaf, checked: a page number, a surah
// (number or name) or a verse reference. Each answers with the page to show
// or with the message to show instead.
#include <optional>
#include <string_view>

#include "notice.h"

namespace qalamora {

struct MushafLayout;

struct MushafTarget {
  int page = 0;
  int marked = -1;  // ordinal of the verse to mark, -1 for none
  std::optional<Notice> notice;
  bool accepted() const { return !notice; }
};

inline constexpr std::string_view kMushafPagePrompt = "Enter a page number from 1 to 604:";
inline constexpr std::string_view kMushafSurahPrompt =
    "Enter a surah number from 1 to 114, or a surah name:";
inline constexpr std::string_view kMushafVersePrompt =
    "Enter a verse reference, for example 255:2 or 34:yaasin:";
inline const Notice kMushafPageRefused{
    "There is no page of that number. Please enter a number from 1 to 604.", "View Page",
    NoticeIcon::Exclamation};
inline const Notice kMushafSurahRefused{
    "There is no surah of that number or name. Please enter a number from 1 to 114 or a name.",
    "Select Surah", NoticeIcon::Exclamation};

MushafTarget MushafPageInput(std::string_view text);
MushafTarget MushafSurahInput(const MushafLayout& layout, std::string_view text);
// The verse checks of the quick recall, then its page, with the verse marked.
MushafTarget MushafVerseInput(const MushafLayout& layout, std::string_view reference);

}  // namespace qalamora
