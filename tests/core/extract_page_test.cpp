/*
 * Tests the extract page, which gathers verses and hadiths into one printable HTML page.
 * ExtractGetQuran builds a verse block: a heading, then the Arabic text, a PNG picture or nothing
 * (by kExtWQuran and kExtractPng), then each chosen translation styled by its direction. UTF-8
 * translations are turned into numeric character references. ExtractGetHadith builds a hadith
 * block. CreateExtractPage joins blocks for a ";"-separated key list, where a "*" prefix marks a
 * hadith, writes /temp/gen2.htm and shows it. ExtractList, ExtractSelectionNodes and
 * ExtractTranslations feed the lists and labels that the dialog offers.
 */
#include "lookup/extract_page.h"

#include <gtest/gtest.h>

#include "hadith/hadith_page.h"
#include "lookup/lookup_run.h"
#include "storage/data_files.h"
#include "support/hadith_fixture.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::QuranFolder;
using test::TempFolder;

// The fixed head of gen2.htm. It declares windows-1256, which is why UTF-8 texts are turned into
// references.
const std::string kHead =
    "<HTML><META content='text/html; charset=windows-1256' http-equiv=Content-Type><META "
    "HTTP-EQUIV='Pragma' CONTENT='no-cache'><META HTTP-EQUIV='Expires' "
    "CONTENT='-1'><head><title>Extract Page</title></head><BODY BGCOLOR=white>";

// Ends inside the Arabic paragraph's colour attribute. The colour follows the first translation:
// "blue'" for the English text and "black'" for the Arabic tafsir.
const std::string kVerseHeading =
    "<P dir=ltr><B><font face ='traditional arabic' size=2>Ayat 255 Surah al-Baqarah</font></b></p>"
    "<p dir=rtl style='font-family:traditional arabic;font-size:6;color:";

// The wardan translation block for 2_255. The same style is put on both the span and the
// paragraph.
const std::string kEnglish =
    "<span dir=ltr style='font-family:Arial;font-size:3;color:blue'><p dir=ltr "
    "style='font-family:Arial;font-size:3;color:blue'>God! There is no god but He</p></span>";

// The hadith entry 1_3 of the library fixture: book 1, bab entry 2, kitab entry 1.
const std::string kHadithBlock =
    "<p style='font-family:traditional arabic;font-size:22' dir='rtl'><b><font "
    "color=maroon>ARAB</font></b> / <b><font color=navy>Kitab of Tests</font></b><BR><font "
    "color=purple>First Bab</font><BR><BR>12 - <font color='teal'>chain</font><br><BR><font "
    "color='green'>body</font><BR><BR><font color='olive'>note</p>";

// Adds an Arabic right-to-left text, a CD-only text, an unavailable text and a UTF-8 text to the
// default catalogue. These cover each way a translation is listed or rendered.
std::vector<test::CatalogueText> WithArabicTranslation() {
  std::vector<test::CatalogueText> catalogue = test::DefaultCatalogue();
  catalogue.push_back(
      {"tafsir", {{"avail", "1"}, {"listname", "Tafsir"}, {"lang", "ar"}, {"dir", "rtl"}}});
  // fromcd gives the label the suffix " (Requires CD)" in ExtractTranslations.
  catalogue.push_back({"oncd", {{"avail", "1"}, {"listname", "Old"}, {"fromcd", "1"}}});
  // avail "0" keeps this text out of the translation choices.
  catalogue.push_back({"hidden", {{"avail", "0"}, {"listname", "Hidden"}}});
  catalogue.push_back({"ru_kuliev",
                       {{"avail", "1"},
                        {"listname", "Russian"},
                        {"lang", "ru"},
                        {"dir", "ltr"},
                        {"charset", "UTF-8"}}});
  return catalogue;
}

struct ExtractFolder : QuranFolder {
  // By default the Arabic text is asked for and the picture is not.
  explicit ExtractFolder(test::SettingValues config = {{Setting::kExtWQuran, "1"},
                                                       {Setting::kExtractPng, "0"}})
      : QuranFolder(WithArabicTranslation(), DefaultSettings(), std::move(config)) {
    // Entry files keep their slashes; INI entries lose them when read.
    dir.write(RecoveredEntryPath("tafsir", "2_255"), "<syair>a</syair> b</p>c");
    dir.writeIni("/data/translation/ru_kuliev.ini",
                 {{"2", {{"2_255", "\xD0\x90\xD0\xBB\xD0\xBB\xD0\xB0\xD1\x85 \xE4\xB8\xBB"}}}});
    test::WriteHadithFixture(dir);
  }
};

TEST(ExtractGetQuran, ArabicTextThenTranslation) {
  ExtractFolder f;
  // A verse block has no page head or block wrapper. Those are added only by CreateExtractPage.
  EXPECT_EQ(ExtractGetQuran(f.folder, "2_255", {"wardan"}),
            kVerseHeading + "blue'>" + test::kArabicVerse + "</p>" + kEnglish);
}

TEST(ExtractGetQuran, PictureInsteadOfArabicText) {
  ExtractFolder f({{Setting::kExtWQuran, "1"}, {Setting::kExtractPng, "1"}});
  // With kExtractPng set, the Arabic text becomes a centred image. Its absolute path is
  // <root>/pngs/<key>.png.
  EXPECT_EQ(ExtractGetQuran(f.folder, "2_255", {"wardan"}),
            kVerseHeading + "blue'><P align=center><img src='" + f.dir.root() +
                "/pngs/2_255.png'></p></p>" + kEnglish);
}

TEST(ExtractGetQuran, WithoutArabicWhenNotAsked) {
  ExtractFolder f({{Setting::kExtWQuran, "0"}, {Setting::kExtractPng, "1"}});
  // kExtWQuran "0" leaves out the Arabic even when a picture is asked for, so the paragraph opened
  // by the heading closes empty.
  EXPECT_EQ(ExtractGetQuran(f.folder, "2_255", {"wardan"}),
            kVerseHeading + "blue'></p>" + kEnglish);
}

TEST(ExtractGetQuran, ArabicTranslationRightToLeftWithItsParagraphsSplit) {
  ExtractFolder f;
  const std::string style = " style='font-family:Traditional Arabic;font-size:6;color:black'>";
  // A right-to-left entry is split at each "</p>" into its own rtl paragraph: "<syair>a</syair>
  // b</p>c" becomes "<syair>a</syair><p dir=rtl>b</p><p dir=rtl>c</p>", with the space before b
  // dropped.
  EXPECT_EQ(ExtractGetQuran(f.folder, "2_255", {"tafsir"}),
            kVerseHeading + "black'>" + test::kArabicVerse + "</p><span dir=rtl" + style +
                "<p dir=rtl" + style + "<syair>a</syair><p dir=rtl>b</p><p dir=rtl>c</p></span>");
}

TEST(ExtractGetQuran, TwoTranslationsOneAfterTheOther) {
  ExtractFolder f;
  const std::string both = ExtractGetQuran(f.folder, "2_255", {"wardan", "tafsir"});
  // Everything before the first translation span matches a single English extract. The Arabic
  // paragraph takes its colour from the first translation listed.
  EXPECT_EQ(both.substr(0, both.find("<span")),
            kVerseHeading + "blue'>" + test::kArabicVerse + "</p>");
  EXPECT_NE(both.find(kEnglish + "<span dir=rtl"), std::string::npos);
}

// The page is Windows-1256: a UTF-8 text's characters go in as references,
// which show as themselves whatever the page's charset.
TEST(ExtractGetQuran, Utf8TranslationAsCharacterReferences) {
  ExtractFolder f;
  const std::string block = ExtractGetQuran(f.folder, "2_255", {"ru_kuliev"});
  EXPECT_NE(block.find(">&#1040;&#1083;&#1083;&#1072;&#1093; &#20027;</p></span>"),
            std::string::npos)
      << block;
  // Windows-1256 texts are copied as they are, with no references.
  EXPECT_EQ(ExtractGetQuran(f.folder, "2_255", {"wardan"}).find("&#"), std::string::npos);
}

TEST(ExtractGetHadith, BlockLikeTheHadithPage) {
  ExtractFolder f;
  // Key "1_3" is book 1, entry 3. The block leaves its last colour open, as kHadithBlock shows.
  const ExtractPart part = ExtractGetHadith(f.folder, "1_3");
  EXPECT_EQ(part.html, kHadithBlock);
  EXPECT_TRUE(part.notices.empty());
  // An empty key gives no HTML and the kZeroHadithId notice.
  const ExtractPart empty = ExtractGetHadith(f.folder, "");
  EXPECT_EQ(empty.html, "");
  EXPECT_EQ(empty.notices, std::vector<Notice>{kZeroHadithId});
}

TEST(CreateExtractPage, BlocksSeparatedAndWrittenAsGen2) {
  ExtractFolder f;
  test::RecordingView view;
  // A repeated key is rendered again. Order follows the list.
  const std::vector<Notice> notices =
      CreateExtractPage(f.folder, "2_255;*1_3;2_255", {"wardan"}, view);
  EXPECT_TRUE(notices.empty());
  // Each block is kept on one page when it fits, and closes what it opens: the
  // hadith's last colour ends with it, not in the verse after it.
  const auto block = [](const std::string& html) {
    return "<div style='page-break-inside:avoid'>" + html + "</div>";
  };
  const std::string verse =
      block(kVerseHeading + "blue'>" + test::kArabicVerse + "</p>" + kEnglish);
  // Blocks are joined by "<hr size=1>". The hadith block gets a closing "</font>" for the note
  // colour it left open.
  const std::string page = kHead + verse + "<hr size=1>" + block(kHadithBlock + "</font>") +
                           "<hr size=1>" + verse + "</body></html>";
  EXPECT_EQ(f.dir.read("/temp/gen2.htm"), page);
  // The view is given the path of the file just written.
  EXPECT_EQ(view.shownFile, f.folder.Path("/temp/gen2.htm"));
}

TEST(ExtractList, TreeItemsInOrderWithHadithEntries) {
  ExtractFolder f;
  // Verse references are written verse:surah, so "255:2" and "1:2" become "2_255" and "2_1".
  // Hadith references are printed numbers, so "*12,13:1" becomes "*1_3;*1_4", and "*3:9" names a
  // book the fixture lacks and gives nothing.
  const LookupResult result = ExecuteLookup(f.folder, "255:2;*12,13:1;1:2;*3:9");
  EXPECT_EQ(ExtractList(f.folder, result.nodes), "2_255;*1_3;*1_4;2_1");
  // A printed number that book 1 does not hold leaves the list empty.
  EXPECT_EQ(ExtractList(f.folder, ExecuteLookup(f.folder, "*30000:1").nodes), "");
}

TEST(ExtractSelection, LabelsAndTranslationChoice) {
  ExtractFolder f;
  const std::vector<TreeNodeData> nodes = ExtractSelectionNodes(f.folder, "2_255;*1_3");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].key, "2_255");
  EXPECT_EQ(nodes[0].text, "Ayat 255 Surah al-Baqarah");
  EXPECT_EQ(nodes[1].key, "*1_3");
  // A hadith label is made from the book title and the printed number, not the entry.
  EXPECT_EQ(nodes[1].text, "Book One Title, Hadith No. 12");
  // A translation is needed when any key lacks the "*" hadith prefix.
  EXPECT_TRUE(ExtractNeedsTranslation("*1_3;2_255"));
  EXPECT_FALSE(ExtractNeedsTranslation("*1_3;*1_4"));
  std::vector<std::string> choices;
  for (const ExtractTranslation& t : ExtractTranslations(f.folder))
    choices.push_back(t.section + "=" + t.name);
  // Choices keep catalogue order. The avail "0" text is missing, and the CD-only one carries its
  // suffix.
  EXPECT_EQ(choices, (std::vector<std::string>{"wardan=English", "tafsir=Tafsir",
                                               "oncd=Old (Requires CD)", "ru_kuliev=Russian"}));
}

}  // namespace
}  // namespace qalamora
