#pragma once
// Previous / next verse and surah, and which verse buttons are enabled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

// The verse before / after `key` in its surah (the surah tree's siblings);
// nullopt at the surah's edge and when `key` is not a verse key (a surah, juz or
// stretch node is current: nothing moves).
std::optional<std::string> PreviousVerseKey(std::string_view key);
std::optional<std::string> NextVerseKey(std::string_view key);

// Verse 1 of the surah before / after `currentSurah`; before 1 comes 114, after
// 114 comes 1.
std::string PreviousSurahKey(int currentSurah);
std::string NextSurahKey(int currentSurah);

// The selected node among its siblings in a tree: index from 0, or -1 with
// count 0 when the key is not in the tree.
struct SiblingPosition {
  int index = -1;
  int count = 0;
};
SiblingPosition FindSiblingPosition(const std::vector<TreeNodeData>& tree, std::string_view key);

struct VerseButtons {
  bool previous = false, next = false;
  bool operator==(const VerseButtons&) const = default;
};
// ControlVerseButton: on the first sibling only Next is enabled, on the last
// only Previous, elsewhere both; with nothing selected neither.
VerseButtons ControlVerseButton(SiblingPosition selected);

}  // namespace qalamora
