#pragma once
// Where the main window stood when the program last ended: its normal
// position and size, and whether it was maximised. Kept in the settings file
// so the reader finds the window where it was left.
#include <optional>
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

struct WindowPlacement {
  int left = 0, top = 0, width = 0, height = 0;  // the normal (not maximised) frame
  bool maximised = false;
};

// "left,top,width,height": nullopt for anything else, or a size below one pixel.
std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text, bool maximised);
std::string FormatWindowPlacement(const WindowPlacement& placement);

// The first start's frame on a screen's available area (given as a placement):
// a good share of it, centred, never smaller than the window's least size
// unless the screen itself is smaller, and never larger than the screen.
inline constexpr int kFirstStartSharePercent = 80;
WindowPlacement FirstPlacement(const WindowPlacement& screen, int leastWidth, int leastHeight);

// nullopt when nothing was saved yet or the saved value is damaged.
std::optional<WindowPlacement> ReadWindowPlacement(const ProgramFolder& folder);
bool WriteWindowPlacement(const ProgramFolder& folder, const WindowPlacement& placement);

}  // namespace qalamora
