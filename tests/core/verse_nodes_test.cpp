/*
 * Tests for the data behind the verse tree and surah list. createQuranDir builds a flat node list
 * with one bold root per surah followed by its verses. CreateJuzNode starts with 30 juz roots and
 * adds a coloured stretch node for each valid row of juz.ini, each with its verse nodes. Rows that
 * cannot be read or that name an impossible range are dropped. CreateSurahCombo gives one item per
 * surah with its number as data.
 */
#include "quran/verse_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "quran/surah_table.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Nodes with no parent are surahs: 114 of them plus 6236 verse nodes, with every key unique. Verse
// text pads a single digit with an extra space.
TEST(VerseNodes, SurahTree) {
  const auto nodes = createQuranDir();
  const auto surahs =
      std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return n.parent.empty(); });
  EXPECT_EQ(surahs, 114);
  EXPECT_EQ(nodes.size() - surahs, 6236u);
  EXPECT_EQ(nodes[0].key, "root1");
  EXPECT_EQ(nodes[0].text, "1-al-Fatihah");
  EXPECT_TRUE(nodes[0].bold);
  EXPECT_EQ(nodes[1].key, "1_1");
  EXPECT_EQ(nodes[1].text, "Verse  1");
  EXPECT_EQ(nodes[1].parent, "root1");
  EXPECT_EQ(nodes.back().key, "114_6");
  std::set<std::string> keys;
  for (const auto& n : nodes) keys.insert(n.key);
  EXPECT_EQ(keys.size(), nodes.size());
}

TEST(VerseNodes, JuzTreeSkipsMissingAndMalformedRows) {
  TempFolder dir;
  // Rows 4 to 9 are all invalid and must be skipped, leaving the stretches from rows 1, 2, 3 and
  // 136. The ini key is not the juz number; the juz comes from the part after '@'.
  dir.writeIni("/data/juz.ini", {{"juz",
                                  {{"1", "1-7:1@1"},
                                   {"2", "1-141:2@1"},
                                   {"3", "142-252:2@2"},
                                   {"4", "garbage"},
                                   {"5", "1-300:2@3"},  // past the end of the surah
                                   {"6", "5-4:3@3"},    // reversed
                                   {"7", "1-5:115@3"},  // no such surah
                                   {"8", "1-5:3@31"},   // no such juz
                                   {"9", "x-5:3@3"},
                                   {"136", "1-6:114@30"}}}});
  const auto nodes = CreateJuzNode(ProgramFolder(dir.root()));
  // The first 30 nodes are the juz roots in order, each bold and expanded.
  ASSERT_GE(nodes.size(), 30u);
  for (int juz = 1; juz <= 30; ++juz) {
    EXPECT_EQ(nodes[juz - 1].key, "root" + std::to_string(juz));
    EXPECT_EQ(nodes[juz - 1].text, "Juz " + std::to_string(juz));
    EXPECT_TRUE(nodes[juz - 1].bold && nodes[juz - 1].expanded);
  }
  std::vector<const TreeNodeData*> stretches;
  size_t verses = 0;
  for (const auto& n : nodes) {
    if (n.colour)
      stretches.push_back(&n);
    else if (!n.parent.empty())
      ++verses;
  }
  // The four stretches cover 7 + 141 + 111 + 6 verses; the 111 is 142 to 252 of al-Baqarah.
  // Stretch keys are "j<juz>_root_<surah>".
  ASSERT_EQ(stretches.size(), 4u);
  EXPECT_EQ(stretches[1]->key, "j1_root_2");
  EXPECT_EQ(stretches[1]->text, "al-Baqarah (1-141)");
  EXPECT_EQ(stretches[1]->parent, "root1");
  EXPECT_EQ(*stretches[1]->colour, 0x0000C0u);
  EXPECT_EQ(stretches[3]->key, "j30_root_114");
  EXPECT_EQ(verses, 7u + 141u + 111u + 6u);
  const auto verse =
      std::find_if(nodes.begin(), nodes.end(), [](const auto& n) { return n.key == "2_142"; });
  ASSERT_NE(verse, nodes.end());
  EXPECT_EQ(verse->text, "Verse 142");
  // A verse hangs from its stretch node, not from the juz root.
  EXPECT_EQ(verse->parent, "j2_root_2");
}

// Without juz.ini, only the 30 juz roots are built.
TEST(VerseNodes, JuzTreeWithoutFileHasOnlyJuzNodes) {
  TempFolder dir;
  EXPECT_EQ(CreateJuzNode(ProgramFolder(dir.root())).size(), 30u);
}

TEST(VerseNodes, SurahCombo) {
  const auto items = CreateSurahCombo();
  ASSERT_EQ(items.size(), 114u);
  EXPECT_EQ(items[1].text, "2 - Surah al-Baqarah");
  EXPECT_EQ(items[1].data, 2);
  EXPECT_EQ(items[113].text, "114 - Surah al-Nas");
}

}  // namespace
}  // namespace qalamora
