#pragma once
// The step every move to a verse ends in: the verse becomes current, its
// caption is made and its main verse page is shown.
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;
struct QuranSession;

struct ShownVerse {
  std::string frameCaption;  // the verse frame's new caption
  std::string historyEntry;  // the line to add to the history list
};

// Makes `key` current and shows its page in the main verse view. The window
// then selects the key in both trees and runs ControlVerseButton.
ShownVerse ShowVerse(const ProgramFolder& folder, QuranSession& session, std::string_view key,
                     HtmlView& view);

// CallVerseAuto: shows the verse saved at the last exit (1_1 when none was);
// the main window's caption becomes MainWindowCaption(frameCaption).
ShownVerse CallVerseAuto(const ProgramFolder& folder, QuranSession& session, HtmlView& view);

}  // namespace qalamora
