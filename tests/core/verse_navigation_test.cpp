/*
 * Tests for getting from typed input to a verse key and moving between verses. QuickRecall parses
 * "verse:surah" references; CheckGo and CheckGotoDialog validate the verse box and surah list in a
 * fixed order. Each returns a VerseTarget holding either a key or a notice, plus, for CheckGo,
 * which control should take focus. The stepping functions move within or across surahs, and
 * ControlVerseButton enables the previous and next buttons from a node's place among its siblings.
 * The caption, navigation label and history parsing helpers are tested last.
 */
#include <gtest/gtest.h>

#include "quran/captions.h"
#include "quran/history.h"
#include "quran/verse_nodes.h"
#include "quran/verse_recall.h"
#include "quran/verse_stepping.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

// Shown whenever the surah part of a reference cannot be resolved.
const Notice kNotUnderstood{"Surah name or surah number could not be understood.", "Quick Recall",
                            NoticeIcon::Information};

// Builds the out-of-range notice for the named surah, shown when the surah is known but the verse
// is not in it.
Notice OutOfRange(const std::string& name) {
  return {"Sorry, your verse is out of range of Surah " + name + "!", "No Such Verse",
          NoticeIcon::Exclamation};
}

// The verse comes first and the surah second, by number or by name. Surrounding spaces are
// ignored, and a name fragment such as "baqarah" is enough. In the shown case "a" resolves to the
// first surah.
TEST(QuickRecall, References) {
  const std::pair<const char*, const char*> shown[] = {
      {"34:yaasin", "36_34"}, {"34:18", "18_34"},   {"1:al-fatihah", "1_1"}, {"255:2", "2_255"},
      {" 255 : 2 ", "2_255"}, {"5:baqarah", "2_5"}, {"1:a", "1_1"},
  };
  for (const auto& [reference, key] : shown) {
    const VerseTarget target = QuickRecall(reference);
    EXPECT_TRUE(target.accepted()) << reference;
    EXPECT_EQ(target.key, key) << reference;
  }
}

// The surah part is judged first. An unknown, empty, zero, too large or overflowing surah gives
// kNotUnderstood. A bad verse part after a known surah, whether empty, zero, non-numeric, mixed or
// overflowing, gives the out-of-range notice. Each refusal leaves the key empty.
TEST(QuickRecall, RefusedReferencesNeverShowAVerse) {
  const std::pair<const char*, Notice> refused[] = {
      {"300:2", OutOfRange("al-Baqarah")},
      {"1:xyz", kNotUnderstood},
      {"0:2", OutOfRange("al-Baqarah")},
      {":2", OutOfRange("al-Baqarah")},
      {"abc:2", OutOfRange("al-Baqarah")},  // not a verse number
      {"5x:2", OutOfRange("al-Baqarah")},
      {"99999999999:2", OutOfRange("al-Baqarah")},
      {"255", kNotUnderstood},  // no colon
      {"yaasin", kNotUnderstood},
      {"5:", kNotUnderstood},  // an empty surah part would match al-Fatihah
      {"5: ", kNotUnderstood},
      {"5:0", kNotUnderstood},
      {"5:115", kNotUnderstood},
      {"1:99999999999", kNotUnderstood},
      {"", kNotUnderstood},
  };
  for (const auto& [reference, notice] : refused) {
    const VerseTarget target = QuickRecall(reference);
    EXPECT_FALSE(target.accepted()) << reference;
    EXPECT_EQ(target.key, "") << reference;
    EXPECT_EQ(target.notice, notice) << reference;
  }
}

// Checks run in order: an empty verse box (focus on the box), then no surah selected (focus on the
// list), then non-digits, then the range. 286 is accepted as the last verse of surah 2, and verse
// 1 of surah 114 is accepted too.
TEST(GoControls, ChecksInOrder) {
  struct Case {
    const char* verseBox;
    int surah;
    Notice notice;
    GoFocus focus;
  };
  const Case cases[] = {
      {"",
       0,
       {"Sorry, your verse is null", "No verse specified", NoticeIcon::Exclamation},
       GoFocus::VerseBox},
      {"5",
       0,
       {"Please select a surah.", "No Surah Specified", NoticeIcon::Exclamation},
       GoFocus::SurahList},
      {"5a", 2, {"Non numeric input detected!", "Error", NoticeIcon::Exclamation}, GoFocus::None},
      {"0", 2, OutOfRange("al-Baqarah"), GoFocus::None},
      {"287", 2, OutOfRange("al-Baqarah"), GoFocus::None},
      {"84", 36, OutOfRange("Yaasin"), GoFocus::None},
  };
  for (const Case& c : cases) {
    const VerseTarget target = CheckGo(c.verseBox, c.surah);
    EXPECT_EQ(target.notice, c.notice) << c.verseBox << ":" << c.surah;
    EXPECT_EQ(target.focus, c.focus) << c.verseBox << ":" << c.surah;
    EXPECT_EQ(target.key, "");
  }
  EXPECT_EQ(CheckGo("286", 2).key, "2_286");
  EXPECT_TRUE(CheckGo("1", 114).accepted());
}

// An empty or non-numeric verse is refused before the surah is looked at. Surah 0 gets
// kNotUnderstood.
TEST(GoControls, GotoDialog) {
  const Notice invalid{"Invalid verse number for Goto Function.", "Goto Error",
                       NoticeIcon::Information};
  EXPECT_EQ(CheckGotoDialog("", 2).notice, invalid);
  EXPECT_EQ(CheckGotoDialog("x", 2).notice, invalid);
  EXPECT_EQ(CheckGotoDialog("5", 36).key, "36_5");
  EXPECT_EQ(CheckGotoDialog("100", 36).notice, OutOfRange("Yaasin"));
  EXPECT_EQ(CheckGotoDialog("5", 0).notice, kNotUnderstood);
}

TEST(GoControls, VerseBoxKeys) {
  // Digits and 8, the backspace code, are accepted. The refused set includes '/' and ':', the two
  // characters on either side of '0'..'9', so the range check is tight at both ends.
  for (int key : {int{'0'}, int{'5'}, int{'9'}, 8}) EXPECT_TRUE(IsVerseBoxKey(key)) << key;
  for (int key : {int{'a'}, int{'-'}, int{' '}, 13, int{'/'}, int{':'}})
    EXPECT_FALSE(IsVerseBoxKey(key)) << key;
}

TEST(VerseStepping, PreviousAndNextVerseStopAtTheSurahEdges) {
  EXPECT_EQ(PreviousVerseKey("2_2"), "2_1");
  EXPECT_EQ(PreviousVerseKey("2_1"), std::nullopt);
  EXPECT_EQ(NextVerseKey("2_285"), "2_286");
  EXPECT_EQ(NextVerseKey("2_286"), std::nullopt);
  // Surah nodes, juz stretch nodes, empty strings and verse 0 are not verse keys, so both
  // directions give nullopt.
  for (const char* node : {"root2", "j1_root_2", "", "2_0"}) {
    EXPECT_EQ(PreviousVerseKey(node), std::nullopt) << node;
    EXPECT_EQ(NextVerseKey(node), std::nullopt) << node;
  }
}

// Stepping past surah 114 goes back to 1, and before 1 goes to 114; each lands on verse 1.
TEST(VerseStepping, SurahsWrapAround) {
  EXPECT_EQ(PreviousSurahKey(1), "114_1");
  EXPECT_EQ(NextSurahKey(114), "1_1");
  EXPECT_EQ(PreviousSurahKey(2), "1_1");
  EXPECT_EQ(NextSurahKey(5), "6_1");
}

// VerseButtons reads as {previous, next}. The first child has no previous and the last has no
// next, and a key that is not in the tree disables both.
TEST(VerseStepping, ButtonsFollowTheActiveTree) {
  const auto surahTree = createQuranDir();
  const std::pair<const char*, VerseButtons> surahCases[] = {
      {"2_1", {false, true}},   {"2_286", {true, false}},   {"2_141", {true, true}},
      {"root1", {false, true}}, {"root114", {true, false}}, {"none", {false, false}},
  };
  for (const auto& [key, buttons] : surahCases)
    EXPECT_EQ(ControlVerseButton(FindSiblingPosition(surahTree, key)), buttons) << key;

  // In the juz tree, siblings are the verses of one stretch. So 2_141 ends the first al-Baqarah
  // stretch and 2_142 starts the next, even though both are in the same surah.
  test::QuranFolder data;
  data.dir.writeIni("/data/juz.ini",
                    {{"juz", {{"1", "1-7:1@1"}, {"2", "1-141:2@1"}, {"3", "142-252:2@2"}}}});
  const auto juzTree = CreateJuzNode(data.folder);
  EXPECT_EQ(ControlVerseButton(FindSiblingPosition(juzTree, "2_141")), (VerseButtons{true, false}));
  EXPECT_EQ(ControlVerseButton(FindSiblingPosition(juzTree, "2_142")), (VerseButtons{false, true}));
  EXPECT_EQ(ControlVerseButton(FindSiblingPosition(juzTree, "2_200")), (VerseButtons{true, true}));
}

// The frame caption is padded by two spaces on each side. The software caption puts two spaces
// between "Surah" and the name. In the juz tree the label names the juz and its stretch, and a
// stretch key stops there. The surah tree label keeps the double space before a single-digit
// verse.
TEST(Captions, VerseCaptionsAndNavigationLabel) {
  EXPECT_EQ(VerseFrameCaption("2_255"), "  Surah al-Baqarah 255:2  ");
  EXPECT_EQ(MainWindowCaption("  Surah al-Baqarah 255:2  "),
            "Qalamora (Quran and Hadith Study Reader) v. 7 -   Surah al-Baqarah 255:2  ");
  const SoftwareCaption caption = QuranSoftwareCaption("2_255");
  EXPECT_EQ(caption.frame, "Surah  al-Baqarah 255:2");
  EXPECT_EQ(caption.window,
            "Qalamora (Quran and Hadith Study Reader) v. 7 - Surah  al-Baqarah 255:2");
  EXPECT_EQ(HadithStartCaption("Sahih 2:5"),
            "Qalamora (Quran and Hadith Study Reader) v. 7 - Sahih 2:5");

  test::QuranFolder data;
  data.dir.writeIni("/data/juz.ini", {{"juz", {{"1", "1-7:1@1"}, {"2", "1-141:2@1"}}}});
  EXPECT_EQ(NavigationLabel(CreateJuzNode(data.folder), "2_5"),
            "Navigate: Juz 1 > al-Baqarah (1-141) > Verse 5");
  EXPECT_EQ(NavigationLabel(CreateJuzNode(data.folder), "j1_root_2"),
            "Navigate: Juz 1 > al-Baqarah (1-141)");
  EXPECT_EQ(NavigationLabel(createQuranDir(), "2_5"), "Navigate: 2-al-Baqarah > Verse  5");
}

TEST(History, EntryOfAVerse) { EXPECT_EQ(HistoryEntry("2_255"), "2:255 - Al-Quran View"); }

// A verse entry "surah:verse" gives "verse:surah" for recall, unless it is the verse already
// shown, in which case the argument stays as it was. A leading '*' marks a hadith. Search
// arguments are taken after '#' and cut at ";#" or a final '.'. An empty entry falls through as a
// verse with ":".
TEST(History, DoubleClickedEntries) {
  struct Case {
    const char* entry;
    const char* currentKey;
    HistoryKind kind;
    const char* argument;
  };
  const Case cases[] = {
      {"2:255 - Al-Quran View", "1_1", HistoryKind::Verse, "255:2"},
      {"2:255 - Al-Quran View", "2_255", HistoryKind::AlreadyViewed, "2:255"},
      {"*2:1375 - Riwana View", "2_255", HistoryKind::Hadith, "*2:1375"},
      {"Lookup - 1-7:1", "2_255", HistoryKind::Lookup, "1-7:1"},
      {"Search-(sabar) = #255:2;5:3.", "2_255", HistoryKind::Search, "255:2;5:3"},
      {"Search- Hadith = #*2:5;#x", "2_255", HistoryKind::Search, "*2:5"},
      {"", "", HistoryKind::Verse, ":"},
  };
  for (const Case& c : cases) {
    const HistoryAction action = ParseHistoryEntry(c.entry, c.currentKey);
    EXPECT_EQ(action.kind, c.kind) << c.entry;
    EXPECT_EQ(action.argument, c.argument) << c.entry;
  }
  // Only the already-viewed case carries a notice; switching to another verse carries none.
  EXPECT_EQ(ParseHistoryEntry("2:255 - Al-Quran View", "2_255").notice,
            (Notice{"Verse is currently active on verse board!", "Already Viewed",
                    NoticeIcon::Information}));
  EXPECT_EQ(ParseHistoryEntry("2:255 - Al-Quran View", "1_1").notice, std::nullopt);
  // Lookup and search entries ask a question first and carry a separate confirmation for after the
  // reload.
  const HistoryAction lookup = ParseHistoryEntry("Lookup - 1-7:1", "");
  EXPECT_EQ(lookup.notice, (Notice{"Are you sure to re-lookup this lookup query again?",
                                   "Re lookup?", NoticeIcon::Question}));
  EXPECT_EQ(lookup.confirmation,
            (Notice{"The selected lookup query has been reloaded into lookup result.",
                    "Relookup done", NoticeIcon::Information}));
  const HistoryAction search = ParseHistoryEntry("Search- Hadith = #*2:5;#", "");
  EXPECT_EQ(search.notice, (Notice{"Are you sure to review the search result again?",
                                   "Review Result?", NoticeIcon::Question}));
  EXPECT_EQ(search.confirmation,
            (Notice{"The selected search result has been reloaded into lookup result.",
                    "Review Result", NoticeIcon::Information}));
}

}  // namespace
}  // namespace qalamora
