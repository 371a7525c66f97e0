/*
 * Keeps the placement as two settings, a comma-separated frame and a "1" or "0" maximised flag,
 * and reads both through ReadSetting, so a missing key gives the table's default before parsing.
 */
#include "storage/window_placement.h"

#include <algorithm>
#include <vector>

#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {}  // namespace

std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text, bool maximised) {
  std::vector<int> numbers;
  while (true) {
    const size_t comma = text.find(',');
    // Every comma-separated piece must be a whole number, so "10,20,x,600" gives nullopt at its
    // third piece.
    const std::optional<int> number = WholeNumber(text.substr(0, comma));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // There must be exactly four numbers with a positive width and height; left and top may be
  // negative.
  if (numbers.size() != 4 || numbers[2] < 1 || numbers[3] < 1) return std::nullopt;
  return WindowPlacement{numbers[0], numbers[1], numbers[2], numbers[3], maximised};
}

std::string FormatWindowPlacement(const WindowPlacement& placement) {
  return std::to_string(placement.left) + "," + std::to_string(placement.top) + "," +
         std::to_string(placement.width) + "," + std::to_string(placement.height);
}

WindowPlacement FirstPlacement(const WindowPlacement& screen, int leastWidth, int leastHeight) {
  const auto side = [](int available, int least) {
    // The product is taken in long long so that a large side times the percentage cannot overflow
    // int; e.g. 1920 wide with least 640 gives min(1920, max(1536, 640)) = 1536.
    const int share =
        static_cast<int>(static_cast<long long>(available) * kFirstStartSharePercent / 100);
    return std::min(available, std::max(share, least));
  };
  const int width = side(screen.width, leastWidth), height = side(screen.height, leastHeight);
  // Centring puts a 1536-wide frame on a 1920-wide screen at 192 past the screen's left edge.
  return {screen.left + (screen.width - width) / 2, screen.top + (screen.height - height) / 2,
          width, height, false};
}

std::optional<WindowPlacement> ReadWindowPlacement(const ProgramFolder& folder) {
  return ParseWindowPlacement(ReadSetting(folder, Setting::kWindowPlacement),
                              ReadSetting(folder, Setting::kWindowMaximised) == "1");
}

bool WriteWindowPlacement(const ProgramFolder& folder, const WindowPlacement& placement) {
  // The flag is written only when the frame was written.
  return WriteSetting(folder, Setting::kWindowPlacement, FormatWindowPlacement(placement)) &&
         WriteSetting(folder, Setting::kWindowMaximised, placement.maximised ? "1" : "0");
}

}  // namespace qalamora
