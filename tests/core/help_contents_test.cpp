/*
 * Checks how the help contents file /help/root.ini becomes a list of chapters and pages, which
 * strings count as chapter keys, and how a help page is rewritten and shown. HelpContents reads
 * the chapters from a ProgramFolder. BuildHelpPage rewrites the page's image paths to absolute
 * addresses under the folder's help directory. Companion writes that rewritten page to
 * /temp/help.htm and shows the file in a view; when the page is absent, it shows MissingHelpPage's
 * text instead.
 */
#include "help/help_contents.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/quran_fixture.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

TEST(HelpContents, ChaptersAndPagesInFileOrder) {
  TempFolder dir;
  // The four sections give four chapters in file order, and a chapter's key is the file's base
  // name plus its one-based position, so [Four] is root_4. An entry is a page only when its value
  // holds a comma: the title comes before it and the file after it, and a third field such as
  // "ignored" is dropped.
  dir.write("/help/root.ini",
            "; contents\r\n[Start]\r\n1=Welcome,index.htm\r\n2=Window,main.htm\r\n[Two]\r\n"
            "x=No page here\r\n[Three]\r\n[Four]\r\n9=Extra,four.htm,ignored\r\n");
  const std::vector<HelpChapter> chapters = HelpContents(ProgramFolder(dir.root()));
  ASSERT_EQ(chapters.size(), 4u);
  EXPECT_EQ(chapters[0].key, "root_1");
  EXPECT_EQ(chapters[0].title, "Start");
  ASSERT_EQ(chapters[0].pages.size(), 2u);
  EXPECT_EQ(chapters[0].pages[1].title, "Window");
  EXPECT_EQ(chapters[0].pages[1].file, "main.htm");
  EXPECT_TRUE(chapters[1].pages.empty());  // the entry without a comma names no page
  EXPECT_TRUE(chapters[2].expanded);
  EXPECT_EQ(chapters[3].key, "root_4");
  EXPECT_FALSE(chapters[3].expanded);
  ASSERT_EQ(chapters[3].pages.size(), 1u);
  EXPECT_EQ(chapters[3].pages[0].file, "four.htm");
}

TEST(HelpContents, MissingContentsFileGivesNoChapters) {
  TempFolder dir;
  EXPECT_TRUE(HelpContents(ProgramFolder(dir.root())).empty());
}

// "root" on its own counts as a chapter key, as does "root_1"; a page file name and the shorter
// "roo" do not.
TEST(HelpContents, ChapterKeys) {
  EXPECT_TRUE(IsHelpChapterKey("root_1"));
  EXPECT_TRUE(IsHelpChapterKey("root"));
  EXPECT_FALSE(IsHelpChapterKey("index.htm"));
  EXPECT_FALSE(IsHelpChapterKey("roo"));
}

// Every lower-case "images" in the page is replaced, including the bare word in the text, but
// "Images" with a capital is left alone. The file Companion writes is byte for byte what
// BuildHelpPage returns.
TEST(HelpPage, EveryImagesPointsIntoTheHelpFolder) {
  TempFolder dir;
  dir.write("/help/page.htm", "<img src='images/a.png'><img src='images/b.png'>images, Images");
  const ProgramFolder folder(dir.root());
  const std::string images = dir.root() + "/help/images";
  EXPECT_EQ(BuildHelpPage(folder, "page.htm"), "<img src='" + images + "/a.png'><img src='" +
                                                   images + "/b.png'>" + images + ", Images");
  test::RecordingView view;
  Companion(folder, "page.htm", view);
  EXPECT_EQ(view.shownFile, folder.Path("/temp/help.htm"));
  EXPECT_EQ(dir.read("/temp/help.htm"), BuildHelpPage(folder, "page.htm"));
}

// The folder name's non-ASCII bytes and its '#' and quote come out percent-escaped in the image
// address, while the temporary root before them stays as it is.
TEST(HelpPage, ImagesOfAFolderNamedInArabicWithPunctuationAreAddressesStill) {
  TempFolder dir;
  const std::string folderName = "/\xE3\xD5\xCD#'";
  dir.write(folderName + "/help/page.htm", "<img src='images/a.png'>");
  const ProgramFolder folder(dir.root() + folderName);
  EXPECT_EQ(BuildHelpPage(folder, "page.htm"),
            "<img src='" + dir.root() + "/%E3%D5%CD%23%27/help/images/a.png'>");
}

// With no page file, the view gets no file to show and receives MissingHelpPage's text, which
// contains the missing page's name.
TEST(HelpPage, MissingPageIsNamedInTheView) {
  TempFolder dir;
  test::RecordingView view;
  Companion(ProgramFolder(dir.root()), "gone.htm", view);
  EXPECT_TRUE(view.shownFile.empty());
  EXPECT_EQ(view.shownString, MissingHelpPage("gone.htm"));
  EXPECT_NE(view.shownString.find("gone.htm"), std::string::npos);
}

}  // namespace
}  // namespace qalamora
