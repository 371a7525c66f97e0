#pragma once
// The verse navigators as plain data: the surah tree, the juz tree and the
// surah list. The UI turns each node into a tree item in list order (a parent
// always comes before its children).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qalamora {

class ProgramFolder;

struct TreeNodeData {
  std::string key, text;
  std::string parent;  // empty for a top-level node
  bool bold = false;
  bool expanded = false;
  std::optional<uint32_t> colour;  // 0xRRGGBB when the text has its own colour
};

struct ComboItem {
  std::string text;
  int data = 0;
};

inline constexpr uint32_t kStretchColour = 0x0000C0;  // dark blue

// 114 bold surah nodes ("root" + n), each with its verse nodes.
std::vector<TreeNodeData> createQuranDir();

// 30 bold, expanded juz nodes; under them one node per stretch of "/data/juz.ini"
// (keys 1 to 136) and its verses. A missing or malformed row adds nothing.
std::vector<TreeNodeData> CreateJuzNode(const ProgramFolder& folder);

// The juz of a verse by the stretches of "/data/juz.ini"; 0 when no stretch
// holds it.
int JuzOfVerse(const ProgramFolder& folder, int surah, int verse);

// "2 - Surah al-Baqarah" with the surah number as data, for all 114 surahs.
std::vector<ComboItem> CreateSurahCombo();

}  // namespace qalamora
