#pragma once
// The captions of the main window and its verse frame.
#include <string>
#include <string_view>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

// The verse frame's caption set by every move to a verse: two blanks, the verse
// in words, two blanks ("  Surah al-Baqarah 255:2  ").
std::string VerseFrameCaption(std::string_view key);

// The main window's caption after a move: product name + " - " + frame caption.
std::string MainWindowCaption(std::string_view frameCaption);

// SetSoftwareCaption(0), on a return to the Quran tab: the window caption and
// the frame caption with the verse described with the prefix "Surah ".
struct SoftwareCaption {
  std::string window, frame;
};
SoftwareCaption QuranSoftwareCaption(std::string_view key);

// The hadith caption kept from start-up: product name + " - " + "cabhead".
std::string HadithStartCaption(std::string_view cabhead);

// The navigation label: "Navigate: " + the path of the node `key` in `tree`,
// its texts joined by " > " (Juz 1 > al-Baqarah (1-141) > Verse 5).
std::string NavigationLabel(const std::vector<TreeNodeData>& tree, std::string_view key);

}  // namespace qalamora
