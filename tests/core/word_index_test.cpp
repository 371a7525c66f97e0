/*
 * Checks the word index pages: the list of word groups, the word list page of a group, the verse
 * list page of a word with its snippets, the snippet window itself, and the list of saved words.
 * WordIndexFolder writes a small index: display words per group, the search form of each word, a
 * map from word key to verse references, surah names and one text. Pages are compared byte for
 * byte against kHead and kClosing, and the Create functions write the same page into the temp
 * folder and show it.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "quran/quran_session.h"
#include "storage/folder_ini.h"
#include "support/quran_fixture.h"
#include "support/temp_folder.h"
#include "wordindex/saved_word_list.h"
#include "wordindex/verse_list.h"
#include "wordindex/verse_snippet.h"
#include "wordindex/word_groups.h"
#include "wordindex/word_list.h"

namespace qalamora {
namespace {

using test::TempFolder;

// The fixed head of every page: code-page charset, no caching, link styles and a right-to-left
// body.
const std::string kHead =
    "<!--This is beginning of the temporary file belong to Tirvanel Riwana. This file save to be "
    "removed!--><HTML><META content='text/html; charset=windows-1256' "
    "http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
    "HTTP-EQUIV='Expires' CONTENT='-1'><head><title></title><style>\r\n<!--\r\na            { "
    "text-decoration: none; color: #000000 }\r\na:hover      { text-decoration: overline "
    "underline; color: #FF0000 }\r\n-->\r\n</style>\r\n</head><BODY dir='rtl' BGCOLOR='white'>";
const std::string kClosing = " </body></head></html>";

// The markup a verse list puts round each found word inside a snippet.
std::string Highlight(const std::string& word) {
  return "<span style='background-color: #FFCCFF'><font color='blue'><u>" + word +
         "</u></font></span>";
}

// A word index of a few words in the first and the last group, over two verses
// of the text "qurc" (verse 3 of surah 7 is missing from it).
struct WordIndexFolder {
  // Words are keyed a1, a2 and y1 under their group's section; maps.ini gives each key
  // "verse:surah," references, so "1:2,3:7," names verse 1 of surah 2 and verse 3 of surah 7.
  WordIndexFolder() {
    dir.writeIni("\\data\\mujam\\mujamtext.ini",
                 {{"2", {{"a1", "QALAM"}, {"a2", "NUN"}}}, {"33", {{"y1", "YA"}}}});
    dir.writeIni("\\data\\mujam\\mujamtextt.ini",
                 {{"2", {{"a1", "qa"}, {"a2", "nun"}}}, {"33", {{"y1", "ya"}}}});
    dir.writeIni("\\data\\mujam\\maps.ini",
                 {{"pos", {{"a1", "1:2,3:7,"}, {"a2", "7:1"}, {"y1", "1:7,"}}}});
    dir.writeIni("/data/mujam/chaps.ini", {{"surah", {{"2", "Cow"}, {"7", "Heights"}}}});
    dir.writeIni("/data/translation/qurc.ini",
                 {{"2", {{"2_1", "alpha beta qalam delta"}}}, {"7", {{"7_1", "nun ya"}}}});
  }
  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

TEST(WordGroups, NumberedFromTwoInListOrder) {
  const std::vector<WordGroup> groups = MujamLetter();
  // 32 groups numbered 2 to 33, so each number is its index plus 2: index 7 has number 9.
  ASSERT_EQ(groups.size(), 32u);
  EXPECT_EQ(groups.front().number, 2);
  EXPECT_EQ(groups.front().name, "Alif Maad");
  EXPECT_EQ(groups[7].number, 9);
  EXPECT_EQ(groups[7].name, "tha");
  EXPECT_EQ(groups[21].name, "'Ain");
  EXPECT_EQ(groups.back().number, 33);
  EXPECT_EQ(groups.back().name, "Ya");
}

TEST(WordList, PageByteForByteWithProgress) {
  WordIndexFolder data;
  std::vector<std::tuple<int, int, std::string>> steps;
  const WordList list =
      BuildWordList(data.folder, "2", [&](int value, int maximum, const std::string& label) {
        steps.emplace_back(value, maximum, label);
      });
  // Each word links to "?key@group", the argument a verse list is built from.
  EXPECT_EQ(list.html, kHead +
                           "<font size=5><a href=?a1@2>QALAM</a></font><BR>"
                           "<font size=5><a href=?a2@2>NUN</a></font><BR>" +
                           kClosing);
  EXPECT_EQ(list.count, 2);
  // The caption starts with the number of words listed.
  EXPECT_EQ(list.caption, "2 Word List");
  const std::vector<std::tuple<int, int, std::string>> expected = {{1, 2, "50%, please wait..."},
                                                                   {2, 2, "100%, please wait..."}};
  EXPECT_EQ(steps, expected);
}

TEST(WordList, LastGroupAndGroupsWithoutSection) {
  WordIndexFolder data;
  EXPECT_EQ(BuildWordList(data.folder, "33", nullptr).html,
            kHead + "<font size=5><a href=?y1@33>YA</a></font><BR>" + kClosing);
  // Groups 0 and 1 lie below the numbered range and 9 has no section in the fixture; each gives an
  // empty page and a count of 0.
  for (const char* group : {"0", "1", "9"}) {
    const WordList list = BuildWordList(data.folder, group, nullptr);
    EXPECT_EQ(list.html, kHead + kClosing) << group;
    EXPECT_EQ(list.caption, "0 Word List") << group;
  }
}

TEST(WordList, CreateShowsPageFile) {
  WordIndexFolder data;
  test::RecordingView view;
  CreateWordList(data.folder, "2", nullptr, view);
  // The word list page goes to muj1.htm, and the view is told to show that file.
  EXPECT_EQ(view.shownFile, data.folder.Path("/temp/muj1.htm"));
  EXPECT_EQ(data.dir.read("/temp/muj1.htm"), BuildWordList(data.folder, "2", nullptr).html);
}

TEST(VerseList, PageByteForByte) {
  WordIndexFolder data;
  const VerseList list = BuildVerseList(data.folder, "a1@2");
  // The word shown and highlighted is the search form from mujamtextt.ini, not the display form;
  // the highlight falls inside the longer word "qalam" of the verse.
  EXPECT_EQ(list.word, "qa");
  // The second verse is missing from the text: its line keeps the surah and
  // numbers only.
  EXPECT_EQ(list.html, kHead + "<h3>qa</h3><hr><br>" + "<font size=4><a href=?1:2>...alpha beta " +
                           Highlight("qa") +
                           "lam delta ... - <font color='green'>Cow </font> (2) : 1</a></font>"
                           "<BR><br>"
                           "<font size=4><a href=?3:7> ... - <font color='green'>Heights "
                           "</font> (7) : 3</a></font><BR><br>" +
                           kClosing);
}

TEST(VerseList, MapValueNeedsItsClosingComma) {
  WordIndexFolder data;
  // One reference with its comma: exactly one verse line.
  const std::string one = BuildVerseList(data.folder, "y1@33").html;
  // "1:7," with its comma gives one line; the snippet of "nun ya" opens without "..." because the
  // hit is its second word.
  EXPECT_EQ(one, kHead + "<h3>ya</h3><hr><br><font size=4><a href=?1:7>nun " + Highlight("ya") +
                     " ... - <font color='green'>Heights </font> (7) : 1</a></font><BR><br>" +
                     kClosing);
  // Without its comma, or with no map entry at all: the word counts as excluded.
  const std::string excluded =
      "<p dir=ltr>This kalimah or letter found more than 100 times in Al-Quran and has been "
      "excluded from this mu'jam.</p>";
  // "7:1" lacks its comma and names no verse, so the page shows the excluded message in place of
  // any verse line.
  EXPECT_EQ(BuildVerseList(data.folder, "a2@2").html,
            kHead + "<h3>nun</h3><hr><br>" + excluded + kClosing);
  // With no map entry and no word, the heading is empty as well.
  EXPECT_EQ(BuildVerseList(data.folder, "zz@2").html,
            kHead + "<h3></h3><hr><br>" + excluded + kClosing);
}

TEST(VerseList, EmptyPiecesOfAHandEditedMapNameNoVerse) {
  WordIndexFolder data;
  // Empty pieces between commas make no link; only 1:7 is listed.
  WriteIniValue(data.folder, "\\data\\mujam\\maps.ini", "pos", "a2", ",1:7,,");
  const std::string html = BuildVerseList(data.folder, "a2@2").html;
  EXPECT_EQ(html.find("<a href=?>"), std::string::npos);
  EXPECT_NE(html.find("<a href=?1:7>"), std::string::npos);
}

TEST(VerseList, CreateMakesItsWordTheCurrentWord) {
  WordIndexFolder data;
  QuranSession session;
  test::RecordingView view;
  CreateVerseList(data.folder, session, "a2@2", view);
  // The current word becomes the search form of the word, and the page goes to muj2.htm.
  EXPECT_EQ(session.currentWord, "nun");
  EXPECT_EQ(view.shownFile, data.folder.Path("/temp/muj2.htm"));
  EXPECT_EQ(data.dir.read("/temp/muj2.htm"), BuildVerseList(data.folder, "a2@2").html);
}

TEST(PoTongs, WindowAroundTheWord) {
  // Every result ends in " ...", and it starts with "..." unless the hit is the second word or
  // there is none, in which cases the first seven words are shown. With twelve words, the hit at
  // index 11 takes the five before it to the end, and w8 at index 8 takes five before and three
  // after.
  const std::string verse12 = "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 hit";
  const struct {
    const char* name;
    std::string text, word, expected;
  } rows[] = {
      {"hit on the first word: words 0 to 3", "hit w1 w2 w3 w4 w5", "hit", "...hit w1 w2 w3 ..."},
      {"hit on the second word: the first seven", "w0 hit w2 w3 w4 w5 w6 w7 w8", "hit",
       "w0 hit w2 w3 w4 w5 w6 ..."},
      {"no hit: the first seven", "w0 w1 w2 w3 w4 w5 w6 w7", "zz", "w0 w1 w2 w3 w4 w5 w6 ..."},
      {"hit on the last word: five before it, to the end", verse12, "hit",
       "...w6 w7 w8 w9 w10 hit ..."},
      {"hit in the middle: five before, three after", verse12, "w8",
       "...w3 w4 w5 w6 w7 w8 w9 w10 hit ..."},
      {"a short verse with the hit second: the whole verse", "w0 hit w2", "hit", "w0 hit w2 ..."},
      {"a short verse with the hit first", "hit w1", "hit", "...hit w1 ..."},
      {"the word inside a longer word", "w0 w1 w2 prehitpost w4", "hit",
       "...w0 w1 w2 prehitpost w4 ..."},
      {"case-sensitive", "w0 w1 HIT w3", "hit", "w0 w1 HIT w3 ..."},
      {"an empty text", "", "hit", " ..."},
  };
  for (const auto& row : rows) EXPECT_EQ(PoTongs(row.text, row.word), row.expected) << row.name;
}

TEST(SavedWords, SecondSaveOfTheSameWordWritesNothing) {
  WordIndexFolder data;
  // Saving the same argument in the same section again returns kMujamAlreadySaved and leaves the
  // file byte for byte as it was.
  EXPECT_EQ(SaveListMujam(data.folder, "a1@2", "quran"), kMujamSaved);
  const std::string before = data.dir.read("/data/mujam/savelist.ini");
  EXPECT_EQ(SaveListMujam(data.folder, "a1@2", "quran"), kMujamAlreadySaved);
  EXPECT_EQ(data.dir.read("/data/mujam/savelist.ini"), before);
  EXPECT_EQ(SaveListMujam(data.folder, "y1@33", "quran"), kMujamSaved);
  const std::vector<SavedWord> words = ReadSavedWords(data.folder, "quran");
  ASSERT_EQ(words.size(), 2u);
  // Keys are numbered from 1, and each saved word reads back with the display word of its argument
  // from mujamtext.ini.
  EXPECT_EQ(words[0].key, "1");
  EXPECT_EQ(words[0].argument, "a1@2");
  EXPECT_EQ(words[0].word, "QALAM");
  EXPECT_EQ(words[1].key, "2");
  EXPECT_EQ(words[1].word, "YA");
}

TEST(SavedWords, NewKeyAfterAGapKeepsEveryEntry) {
  WordIndexFolder data;
  data.dir.writeIni("/data/mujam/savelist.ini", {{"quran", {{"1", "a1@2"}, {"3", "a2@2"}}}});
  // With keys 1 and 3 present, the new entry takes 4, one past the highest rather than the count
  // plus one, so entry 3 is not overwritten.
  EXPECT_EQ(SaveListMujam(data.folder, "y1@33", "quran"), kMujamSaved);
  const std::vector<SavedWord> words = ReadSavedWords(data.folder, "quran");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[1].key, "3");
  EXPECT_EQ(words[1].argument, "a2@2");
  EXPECT_EQ(words[2].key, "4");
  EXPECT_EQ(words[2].argument, "y1@33");
}

TEST(SavedWords, FailedWriteIsReported) {
  WordIndexFolder data;
  data.dir.write("/data/mujam/savelist.ini/blocker", "");  // a folder where the file should be
  // The save must report kMujamSaveFailed, not a saved status, when the file cannot be written.
  EXPECT_EQ(SaveListMujam(data.folder, "a1@2", "quran"), kMujamSaveFailed);
}

}  // namespace
}  // namespace qalamora
