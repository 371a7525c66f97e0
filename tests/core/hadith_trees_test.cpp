/*
 * Checks the tree builders. CrHadithTw makes a node sunan_<book> for each listed book in use and
 * puts kitab nodes from kitab/<book>.ini under it. GetBabinKitab lists a kitab's babs, keyed with
 * an x prefix, with their hadith beneath. Lookups that fail add notices beside whatever nodes were
 * built. BabTreeClick updates the HadithSession from a clicked node, and FindInHadithTrees maps an
 * entry back to its kitab and bab.
 */
#include "hadith/hadith_trees.h"

#include <gtest/gtest.h>

#include "hadith/hadith_session.h"
#include "support/hadith_fixture.h"

namespace qalamora {
namespace {

using test::HadithFolder;

// Joins key, text, parent, icon and selected icon with '|', so one string checks all five fields.
// An empty field shows as nothing between bars.
std::string Describe(const HadithTreeNode& n) {
  return n.key + "|" + n.text + "|" + n.parent + "|" + std::string(n.icon) + "|" +
         std::string(n.selectedIcon);
}

std::vector<std::string> Describe(const std::vector<HadithTreeNode>& nodes) {
  std::vector<std::string> out;
  for (const HadithTreeNode& n : nodes) out.push_back(Describe(n));
  return out;
}

TEST(HadithTrees, BookTreeListsOnlyBooksInUse) {
  HadithFolder data;
  // Sections 1 and 6 of kitab/1.ini become kitab nodes 1_1 and 1_6 under sunan_1, each with one
  // progress label.
  data.dir.writeIni("/data/hadith/kitab/1.ini", {{"1", {{"A", "2"}}}, {"6", {}}});
  std::vector<std::string> labels;
  const HadithTree tree =
      CrHadithTw(data.folder, [&](int, int, const std::string& label) { labels.push_back(label); });
  const std::vector<std::string> expected = {
      "sunan_1|Book One||book|",
      "1_1|Kitab of Tests|sunan_1|kitab|kitab-open",
      "1_6|1|sunan_1|kitab|kitab-open",
  };
  EXPECT_EQ(Describe(tree.nodes), expected);
  EXPECT_TRUE(tree.notices.empty());
  EXPECT_EQ(labels, (std::vector<std::string>{"Loading 50% data packet 1 of 2...",
                                              "Loading 100% data packet 1 of 2..."}));
}

TEST(HadithTrees, BrokenBooksGetAMessageInsteadOfNodes) {
  HadithFolder data;
  // Book 2 is listed but its entries cannot be located (no tos); book 3's
  // section is named 5, so its kitabs have no book node.
  data.dir.writeIni("/data/hadith/e-books.ini", {{"1", {{"inuse", "1"}, {"kitab", "Book One"}}},
                                                 {"2", {{"inuse", "1"}, {"kitab", "Hidden Book"}}},
                                                 {"5", {{"inuse", "1"}, {"kitab", "Misnamed"}}}});
  data.dir.writeIni("/data/hadith/kitab/3.ini", {{"1", {}}});
  const HadithTree tree = CrHadithTw(data.folder, nullptr);
  const std::vector<std::string> expected = {
      "sunan_1|Book One||book|", "sunan_2|Hidden Book||book|", "sunan_5|Misnamed||book|",
      "1_1|Kitab of Tests|sunan_1|kitab|kitab-open"};
  EXPECT_EQ(Describe(tree.nodes), expected);
  // One notice for book 2, which is listed but cannot be located, and one for kitab file 3, which
  // has no book node. Book 5 still gets its node.
  ASSERT_EQ(tree.notices.size(), 2u);
  EXPECT_EQ(tree.notices[0].text, "Error detected while executing procedure 'CrHadithTw' with '2'");
  EXPECT_EQ(tree.notices[1].text, "Error detected while executing procedure 'CrHadithTw' with '3'");
  EXPECT_EQ(tree.notices[1].title, "Error");
}

TEST(HadithTrees, BabTreeHoldsBabsAndTheirHadith) {
  HadithFolder data;
  std::vector<std::string> labels;
  const BabTree tree = GetBabinKitab(
      data.folder, "1_1", [&](int, int, const std::string& label) { labels.push_back(label); });
  EXPECT_EQ(tree.kitabEntry, "1");
  // A bab node is keyed "x" plus its entry key, with icon bab and selected icon book. A hadith
  // node is titled "Hadith" plus its printed number, with its bab node as parent.
  const std::vector<std::string> expected = {
      "x1_2|Bab A||bab|book",       "1_3|Hadith 12|x1_2|hadith|", "1_4|Hadith 13|x1_2|hadith|",
      "1_5|Hadith 14|x1_2|hadith|", "x1_6|Bab B||bab|book",       "1_7|Hadith 15|x1_6|hadith|",
  };
  EXPECT_EQ(Describe(tree.nodes), expected);
  EXPECT_TRUE(tree.notices.empty());
  EXPECT_EQ(labels, (std::vector<std::string>{"50%, opening kitab...", "100%, opening kitab..."}));
  // A kitab entry that does not exist gives no nodes.
  EXPECT_TRUE(GetBabinKitab(data.folder, "1_77", nullptr).nodes.empty());
}

TEST(HadithTrees, BabTreeOfABookWithoutTosSaysSo) {
  HadithFolder data;
  data.dir.writeIni("/data/hadith/kitab/2.ini", {{"1", {{"A", "2"}}}});
  data.dir.writeIni("/data/hadith/2/loc.ini", {{"2", {{"x1", "3"}}}});
  const BabTree tree = GetBabinKitab(data.folder, "2_1", nullptr);
  // Without tos the babs and hadith are still listed from loc.ini, but the hadith title has no
  // number and one notice names the kitab key.
  EXPECT_EQ(Describe(tree.nodes),
            (std::vector<std::string>{"x2_2|Bab A||bab|book", "2_3|Hadith |x2_2|hadith|"}));
  ASSERT_EQ(tree.notices.size(), 1u);
  EXPECT_EQ(tree.notices[0].text,
            "Error detected while executing procedure 'GetBabinKitab' with '2_1'");
}

TEST(HadithTrees, NodeClicksAndPlaces) {
  HadithSession session;
  // Clicking a hadith returns its key, clears babHeadingShown and takes the bab entry from the
  // parent "x1_2". Clicking bab node "x1_6" returns "1_6" and sets babHeadingShown, but leaves
  // currentBabEntry at "2".
  EXPECT_EQ(BabTreeClick(session, "1_4", "x1_2"), "1_4");
  EXPECT_FALSE(session.babHeadingShown);
  EXPECT_EQ(session.currentBabEntry, "2");
  EXPECT_EQ(BabTreeClick(session, "x1_6", ""), "1_6");
  EXPECT_TRUE(session.babHeadingShown);
  EXPECT_EQ(session.currentBabEntry, "2");

  HadithFolder data;
  // Hadith 1_7 lies in kitab 1, bab 6. Entry 1_6 is itself a bab heading.
  const auto hadith = FindInHadithTrees(data.folder, "1_7");
  ASSERT_TRUE(hadith);
  EXPECT_EQ(hadith->kitabEntry, "1");
  EXPECT_EQ(hadith->babEntry, "6");
  EXPECT_FALSE(hadith->babHeading);
  const auto bab = FindInHadithTrees(data.folder, "1_6");
  ASSERT_TRUE(bab);
  EXPECT_TRUE(bab->babHeading);
  EXPECT_FALSE(FindInHadithTrees(data.folder, "1_1"));  // a kitab heading is no bab-tree node
  // The kitab title is placed in a heading above a fixed line of instruction.
  EXPECT_EQ(KitabOpeningHtml("X"),
            "<h3>Kitab X</h3>Click on the available chapter listed under this topic to read the "
            "contents.");
}

}  // namespace
}  // namespace qalamora
