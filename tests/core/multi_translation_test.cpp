/*
 * Tests how MultiTranslationSupport builds the HTML for one verse key from the catalogue texts
 * marked in use. It can give an optional verse picture, the Arabic text and translations, each as
 * a styled block, with "<hr size=1>" only between blocks. QuranFolder writes a catalogue and
 * settings into a temporary folder, WithInUse chooses the texts in use, and Block renders key
 * 2_255 with a fresh QuranSession. The session also carries the page charset out of the call.
 */
#include "quran/multi_translation.h"

#include <gtest/gtest.h>

#include "quran/verse_text.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::CatalogueText;
using test::DefaultCatalogue;
using test::QuranFolder;

// The Arabic block at the fixture's default settings; its trailing space stays in place before any
// separator that follows.
const std::string kArabicBlock =
    "<br><span dir=rtl style='font-family:traditional "
    "arabic;font-size:6;color:black'><B>Al-Quran</b><BR><BR>" +
    test::kArabicVerse + "</p></span> ";
const std::string kWardanBlock =
    "<br><span dir=ltr "
    "style='font-family:Arial;font-size:3;color:blue'><p><b>Wardan</b><BR><BR>God! There is no "
    "god but He</p></span>";

// Works on a copy: each entry's inuse key becomes 1 if its name is listed and 0 otherwise, and
// entries with no inuse key are left as they are.
std::vector<CatalogueText> WithInUse(std::vector<CatalogueText> catalogue,
                                     std::vector<std::string> inUse) {
  for (auto& text : catalogue)
    for (auto& [key, value] : text.keys)
      if (key == "inuse")
        value = std::find(inUse.begin(), inUse.end(), text.name) != inUse.end() ? "1" : "0";
  return catalogue;
}

// A new session on each call, so no charset from an earlier call reaches the result.
std::string Block(const QuranFolder& data, std::string_view key = "2_255") {
  QuranSession session;
  return MultiTranslationSupport(data.folder, key, session);
}

TEST(MultiTranslationSupport, ArabicAloneHasNoSeparator) {
  QuranFolder data(WithInUse(DefaultCatalogue(), {"qur_a"}));
  EXPECT_EQ(Block(data), kArabicBlock);
}

TEST(MultiTranslationSupport, PictureCountsAsFirstTextInUse) {
  QuranFolder data;
  // The default fixture has the picture in use too; its img path is built from the folder root and
  // the verse key, and it comes before the Arabic block.
  const std::string picture =
      "<p align='center'><img border='0' src='" + data.dir.root() + "/pngs/2_255.png'></p>";
  EXPECT_EQ(Block(data), picture + "<hr size=1>" + kArabicBlock + "<hr size=1>" + kWardanBlock);
}

TEST(MultiTranslationSupport, SeparatorOnlyBetweenTextsInUse) {
  QuranFolder data(WithInUse(DefaultCatalogue(), {"qur_a", "wardan"}));
  EXPECT_EQ(Block(data), kArabicBlock + "<hr size=1>" + kWardanBlock);
  QuranFolder translationOnly(WithInUse(DefaultCatalogue(), {"wardan"}));
  EXPECT_EQ(Block(translationOnly), kWardanBlock);
}

TEST(MultiTranslationSupport, EmptyCatalogueGivesEmptyBlock) {
  QuranFolder data(std::vector<CatalogueText>{});
  EXPECT_EQ(Block(data), "");
}

// A text whose multi key is 0 is shown only on its own. As the rows expect, it is refused when
// kTrnSelected is larger than 1 plus kPngInUse, with a missing setting read as 0 and x refusing
// nothing; so 1 and 3 refuses while 1 and 2 does not.
TEST(MultiTranslationSupport, SingleOnlyTextIsRefusedBesideOthers) {
  const std::string refusal =
      "<br><span dir=ltr style='font-family:Arial;font-size:3;color:blue'><p><b>Solo</b><BR><BR><p "
      "dir=ltr><font "
      "color='red'>Translation for Solo not supported in multi-translation. To view this "
      "translation, please "
      "deselect other translation.</font></p></p></span>";
  const std::string shown =
      "<br><span dir=ltr "
      "style='font-family:Arial;font-size:3;color:blue'><p><b>Solo</b><BR><BR>alone</p></span>";
  struct Case {
    std::string pnginuse, trnselected;
    bool refused;
  };
  const Case cases[] = {
      {"0", "1", false}, {"0", "2", true}, {"1", "2", false}, {"1", "3", true},
      {"", "", false},   {"", "2", true},  {"0", "x", false},
  };
  for (const Case& c : cases) {
    auto catalogue = WithInUse(DefaultCatalogue(), {});
    catalogue.push_back({"solo",
                         {{"avail", "1"},
                          {"inuse", "1"},
                          {"lang", "en"},
                          {"regname", "Solo"},
                          {"multi", "0"},
                          {"dir", "ltr"}}});
    test::SettingValues config;
    // Empty fields are not written, so those rows test settings that are absent.
    if (!c.pnginuse.empty()) config.push_back({Setting::kPngInUse, c.pnginuse});
    if (!c.trnselected.empty()) config.push_back({Setting::kTrnSelected, c.trnselected});
    QuranFolder data(catalogue, QuranFolder::DefaultSettings(), config);
    data.dir.writeIni("/data/translation/solo.ini", {{"2", {{"2_255", "alone"}}}});
    EXPECT_EQ(Block(data), c.refused ? refusal : shown) << c.pnginuse << "/" << c.trnselected;
  }
}

TEST(MultiTranslationSupport, EntryLosesSlashesAndBackslashes) {
  QuranFolder data(WithInUse(DefaultCatalogue(), {"wardan"}));
  // The translation entry loses its slashes and backslashes, so a/b\c shows as abc.
  WriteIniValue(data.folder, "/data/translation/wardan.ini", "2", "2_255", "a/b\\c");
  EXPECT_EQ(
      Block(data),
      "<br><span dir=ltr "
      "style='font-family:Arial;font-size:3;color:blue'><p><b>Wardan</b><BR><BR>abc</p></span>");
}

// A missing setting reads "0"; the page takes the default instead, so the
// text never turns black-on-black or zero-sized.
TEST(MultiTranslationSupport, MissingSettingsTakeTheirDefaults) {
  // The empty second argument writes no display settings at all.
  QuranFolder data(WithInUse(DefaultCatalogue(), {"qur_a", "wardan"}), {});
  EXPECT_EQ(Block(data),
            "<br><span dir=rtl style='font-family:traditional "
            "arabic;font-size:28;color:black'><B>Al-Quran</b><BR><BR>" +
                test::kArabicVerse +
                "</p></span> <hr size=1><br><span dir=ltr "
                "style='font-family:Arial;font-size:20;color:blue'><p><b>Wardan</b>"
                "<BR><BR>God! There is no god but He</p></span>");
}

TEST(MultiTranslationSupport, MissingEntryFallsBackToErrorParagraph) {
  QuranFolder data(WithInUse(DefaultCatalogue(), {"wardan"}));
  // No 2_1 entry is written, so the block shows the error paragraph where the text would be.
  EXPECT_NE(Block(data, "2_1")
                .find("<BR><BR><p dir=ltr><font size=2>This software experienced an error while "
                      "reading the entry, as a result, it returned an empty value. The data is "
                      "null/empty. </font></p></p></span>"),
            std::string::npos);
}

// The session keeps the charset of the texts read, replacing any earlier value; a page with only
// the picture in use leaves it empty.
TEST(MultiTranslationSupport, StoresCharsetOfTheTextsRead) {
  auto catalogue = WithInUse(DefaultCatalogue(), {"qur_a", "utf"});
  catalogue.push_back(
      {"utf", {{"inuse", "1"}, {"lang", "en"}, {"charset", "utf-8"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue);
  QuranSession session;
  session.pageCharset = "iso-8859-1";  // left from an earlier page
  MultiTranslationSupport(data.folder, "2_255", session);
  EXPECT_EQ(session.pageCharset, "utf-8");

  QuranFolder pictureOnly(WithInUse(DefaultCatalogue(), {"qur_real"}));
  MultiTranslationSupport(pictureOnly.folder, "2_255", session);
  EXPECT_EQ(session.pageCharset, "");
}

// A text with fromcd 1 is read from a file named by the key under kCdPath, here
// /cd/data/cdtext/2_255.s, and its quran tags become green font tags.
TEST(MultiTranslationSupport, CdTextIsReadFromTheCdCopy) {
  auto catalogue = WithInUse(DefaultCatalogue(), {"cdtext"});
  catalogue.push_back(
      {"cdtext",
       {{"inuse", "1"}, {"lang", "en"}, {"regname", "Tafsir"}, {"fromcd", "1"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue, QuranFolder::DefaultSettings(), {{Setting::kCdPath, ""}});
  data.dir.write("/cd/data/cdtext/2_255.s", "see <quran>this</quran>");
  EXPECT_EQ(
      Block(data),
      "<br><span dir=ltr style='font-family:Arial;font-size:3;color:blue'><p><b>Tafsir</b><BR><BR>"
      "</p></span>");  // no CD path: nothing is read from the file system's root

  WriteSetting(data.folder, Setting::kCdPath, data.dir.root() + "/cd");
  EXPECT_EQ(
      Block(data),
      "<br><span dir=ltr style='font-family:Arial;font-size:3;color:blue'><p><b>Tafsir</b><BR><BR>"
      "see <font color=green>this</font></p></span>");
}

// GetQuranText and GetQuranTextc take a verse:surah reference, and the second drops slashes from
// its entry. GetQuranTExtfromIni returns the entry as stored, slash included, and an empty string
// for a missing key.
TEST(VerseText, ArabicTextsAndDefaultTranslation) {
  QuranFolder data;
  data.dir.writeIni("/data/translation/qurc.ini", {{"2", {{"2_255", "second/text"}}}});
  WriteIniValue(data.folder, "/data/translation/wardan.ini", "2", "2_7", "with/slash");
  EXPECT_EQ(GetQuranText(data.folder, "255:2"), test::kArabicVerse);
  EXPECT_EQ(GetQuranTextc(data.folder, "255:2"), "secondtext");
  EXPECT_EQ(GetQuranTExtfromIni(data.folder, "2", "2_7"), "with/slash");
  EXPECT_EQ(GetQuranTExtfromIni(data.folder, "2", "2_8"), "");
}

}  // namespace
}  // namespace qalamora
