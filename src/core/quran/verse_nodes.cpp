/*
 * Builds the navigator trees and the surah list as flat node lists, where each parent comes before
 * its children. The surah tree and the combo come from the surah table alone. The juz tree and
 * JuzOfVerse read up to 136 numbered stretch rows from the juz file. They go through ParseStretch,
 * which drops any row it cannot fully check.
 */
#include "quran/verse_nodes.h"

#include "quran/surah_table.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// Rows are looked up by the keys "1" to this number, so a row stored under a higher key is never
// read.
constexpr int kJuzRows = 136;  // the stretches of "/data/juz.ini"

// One row of the juz file: the verses first to last of one surah that lie in one juz.
struct Stretch {
  int first = 0, last = 0, surah = 0, juz = 0;
};

// "first-last:surah@juz"; nullopt unless every part is a number and the verses
// lie inside the surah, so a bad row never makes a broken node.
std::optional<Stretch> ParseStretch(const std::string& row) {
  // Without both separators, the cuts below would read the wrong parts, so such rows are dropped
  // first.
  if (row.find('@') == std::string::npos || row.find(':') == std::string::npos) return std::nullopt;
  const std::string stretch = GetBefore(row, "@");
  const std::string range = GetBefore(stretch, ":");
  if (range.find('-') == std::string::npos) return std::nullopt;
  // For "8-20:2@1": the part before "@" is "8-20:2", the range is "8-20", and the values are first
  // 8, last 20, surah 2, juz 1.
  Stretch s{WholeNumber(GetBefore(range, "-")).value_or(-1),
            WholeNumber(GetAfter(range, "-")).value_or(-1),
            WholeNumber(GetAfter(stretch, ":")).value_or(-1),
            WholeNumber(GetAfter(row, "@")).value_or(-1)};
  const int verses = SurahVerseCount(s.surah);
  // An unknown surah has 0 verses and is refused here. The juz must lie in 1..30 so that its
  // parent node "root" plus juz exists in CreateJuzNode.
  if (verses == 0 || s.juz < 1 || s.juz > 30 || s.first < 1 || s.first > s.last || s.last > verses)
    return std::nullopt;
  return s;
}

}  // namespace

std::vector<TreeNodeData> createQuranDir() {
  std::vector<TreeNodeData> nodes;
  // One surah node per surah plus one node per verse, so the list is built without regrowing.
  nodes.reserve(kSurahCount + kVerseCount);
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    const std::string root = "root" + std::to_string(surah);
    nodes.push_back(
        {root, std::to_string(surah) + "-" + SurahName(surah), "", true, false, std::nullopt});
    const int verses = SurahVerseCount(surah);
    for (int verse = 1; verse <= verses; ++verse)
      nodes.push_back({std::to_string(surah) + "_" + std::to_string(verse),
                       "Verse  " + std::to_string(verse), root, false, false, std::nullopt});
  }
  return nodes;
}

int JuzOfVerse(const ProgramFolder& folder, int surah, int verse) {
  // Each call reads all rows again. The first stretch that holds the verse gives the juz.
  for (int row = 1; row <= kJuzRows; ++row) {
    const std::optional<Stretch> s =
        ParseStretch(ReadIniValue(folder, kJuzFile, kJuzSection, std::to_string(row)));
    if (s && s->surah == surah && s->first <= verse && verse <= s->last) return s->juz;
  }
  return 0;
}

std::vector<TreeNodeData> CreateJuzNode(const ProgramFolder& folder) {
  std::vector<TreeNodeData> nodes;
  nodes.reserve(30 + kJuzRows + kVerseCount);
  // The juz nodes are added first so that every stretch's parent exists before the stretch. They
  // are bold and expanded.
  for (int juz = 1; juz <= 30; ++juz)
    nodes.push_back(
        {"root" + std::to_string(juz), "Juz " + std::to_string(juz), "", true, true, std::nullopt});
  for (int row = 1; row <= kJuzRows; ++row) {
    const auto stretch =
        ParseStretch(ReadIniValue(folder, kJuzFile, kJuzSection, std::to_string(row)));
    if (!stretch) continue;
    const std::string surah = std::to_string(stretch->surah);
    // The key, such as "j1_root_2", holds "roo", so GetSandV gives 0 for it, as for any group
    // node.
    const std::string key = "j" + std::to_string(stretch->juz) + "_root_" + surah;
    nodes.push_back({key,
                     SurahName(stretch->surah) + " (" + std::to_string(stretch->first) + "-" +
                         std::to_string(stretch->last) + ")",
                     "root" + std::to_string(stretch->juz), false, false, kStretchColour});
    // The verse nodes reuse the surah tree's keys "surah_verse", so selecting one opens the same
    // verse.
    for (int verse = stretch->first; verse <= stretch->last; ++verse)
      nodes.push_back({surah + "_" + std::to_string(verse), "Verse " + std::to_string(verse), key,
                       false, false, std::nullopt});
  }
  return nodes;
}

std::vector<ComboItem> CreateSurahCombo() {
  std::vector<ComboItem> items;
  items.reserve(kSurahCount);
  for (int surah = 1; surah <= kSurahCount; ++surah)
    items.push_back({std::to_string(surah) + " - Surah " + SurahName(surah), surah});
  return items;
}

}  // namespace qalamora
