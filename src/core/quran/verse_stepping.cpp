/*
 * Computes neighbouring verse and surah keys in the surah_verse form, and decides which verse-step
 * buttons are enabled. The button choice depends on the selected node's place among its tree
 * siblings. Verse steps stay inside one surah, while surah steps wrap around at both ends.
 */
#include "quran/verse_stepping.h"

#include "quran/surah_table.h"
#include "quran/verse_key.h"

namespace qalamora {
namespace {

std::optional<std::string> StepVerse(std::string_view key, int step) {
  if (!IsVerseKey(key)) return std::nullopt;
  const int surah = GetSandV(key, false);
  const int verse = GetSandV(key, true) + step;
  // Stepping never crosses into the next or previous surah. For example, verse 1 stepped back
  // gives 0, which is refused.
  if (verse < 1 || verse > SurahVerseCount(surah)) return std::nullopt;
  return std::to_string(surah) + "_" + std::to_string(verse);
}

}  // namespace

std::optional<std::string> PreviousVerseKey(std::string_view key) { return StepVerse(key, -1); }
std::optional<std::string> NextVerseKey(std::string_view key) { return StepVerse(key, +1); }

std::string PreviousSurahKey(int currentSurah) {
  // Any value at or below 1, including 0 and negatives, wraps to the last surah.
  return std::to_string(currentSurah <= 1 ? kSurahCount : currentSurah - 1) + "_1";
}

std::string NextSurahKey(int currentSurah) {
  return std::to_string(currentSurah >= kSurahCount ? 1 : currentSurah + 1) + "_1";
}

SiblingPosition FindSiblingPosition(const std::vector<TreeNodeData>& tree, std::string_view key) {
  const TreeNodeData* selected = nullptr;
  for (const TreeNodeData& node : tree)
    if (node.key == key) {
      selected = &node;
      break;
    }
  if (!selected) return {};
  SiblingPosition position{0, 0};
  // Siblings are the nodes that share the selected node's parent, taken in vector order. index
  // counts the siblings seen before the selected one. With siblings A, B and C and B selected, the
  // result is index 1, count 3.
  for (const TreeNodeData& node : tree) {
    if (node.parent != selected->parent) continue;
    if (&node == selected) position.index = position.count;
    ++position.count;
  }
  return position;
}

VerseButtons ControlVerseButton(SiblingPosition selected) {
  if (selected.count <= 0 || selected.index < 0) return {false, false};
  // A lone sibling (index 0, count 1) reaches this case before the last-sibling one, so only Next
  // is enabled.
  if (selected.index == 0) return {false, true};
  if (selected.index == selected.count - 1) return {true, false};
  return {true, true};
}

}  // namespace qalamora
