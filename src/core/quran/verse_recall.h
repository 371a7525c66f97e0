#pragma once
// The checks that turn what the reader typed into a verse key: the main
// window's go-to controls, the quick recall and the go-to dialog. Each answers
// with the verse to show, or with the message to show instead.
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

inline constexpr std::string_view kQuickRecallPrompt =
    "Please enter a lookup command, for example: 34:18 or 34:yaasin to recall verse 18 of surah "
    "yaasin.";
inline constexpr std::string_view kQuickRecallTitle = "Quick Verse Recall";
inline constexpr std::string_view kQuickRecallDefault = "34:yaasin";

// After a recall, when no tree node carries the recalled key.
inline const Notice kRecallNodeMissing{"Error detected. Please check your input.",
                                       "Error Go to Verse", NoticeIcon::Information};

// Where the main window puts the focus after a refused Go.
enum class GoFocus { None, VerseBox, SurahList };

struct VerseTarget {
  std::string key;               // the verse to show; empty when refused
  std::optional<Notice> notice;  // set when refused
  GoFocus focus = GoFocus::None;

  bool accepted() const { return !notice; }
};

// The verse box accepts the digits and backspace (8) only.
bool IsVerseBoxKey(int keyAscii);

// Go of the main window: the verse box's text and the chosen surah (0 = none).
VerseTarget CheckGo(std::string_view verseBox, int surah);

// A reference verse:surah or verse:name. Anything that does not name one verse
// of one surah is answered with a message, never with another verse.
VerseTarget QuickRecall(std::string_view reference);

// Go of the go-to dialog: verse box + ":" + surah through QuickRecall.
VerseTarget CheckGotoDialog(std::string_view verseBox, int surah);

}  // namespace qalamora
