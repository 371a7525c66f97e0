/*
 * Tests for writing a page into the program's temp folder and showing it in an HTML view.
 * WriteTempFile is checked for the bytes it writes, for empty arguments that leave the old file
 * alone, and for the yield hook it calls. ShowTempPage is checked for its two outcomes: on success
 * it navigates the view to the written file, and on failure it shows a fixed error string instead.
 */
#include "storage/temp_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "html_view.h"
#include "show_temp_page.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Stores the last file path and the last HTML string it is given, so a test can see which of the
// two ways ShowTempPage chose. Copy, select and print do nothing.
struct RecordingView : HtmlView {
  std::string file, text;
  void ShowFile(const std::string& path) override { file = path; }
  void ShowString(const std::string& html) override { text = html; }
  void Copy() override {}
  void SelectAll() override {}
  bool PrintWithTemplate(const std::string&) override { return false; }
};

// Each backslash is dropped rather than turned into a slash, so "C:\pics\a.png" becomes
// "C:picsa.png". High bytes pass through unchanged, and the page lands in a temp subfolder of the
// root.
TEST(TempPage, WritesBytesWithoutBackslashesCreatingFolder) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  int yields = 0;
  // The hook counts calls made during the write; it is cleared right afterwards so later tests do
  // not run it.
  SetYieldHook([&] { ++yields; });
  EXPECT_TRUE(WriteTempFile(folder, "<img src='C:\\pics\\a.png'>\xC7\xE1", "wow1.htm"));
  SetYieldHook(nullptr);
  EXPECT_EQ(yields, 1);
  EXPECT_EQ(dir.read("/temp/wow1.htm"), "<img src='C:picsa.png'>\xC7\xE1");
}

// An empty page or an empty file name returns false and leaves the earlier file byte for byte.
TEST(TempPage, EmptyArgumentsKeepPreviousPage) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  ASSERT_TRUE(WriteTempFile(folder, "old page", "p.htm"));
  EXPECT_FALSE(WriteTempFile(folder, "", "p.htm"));
  EXPECT_FALSE(WriteTempFile(folder, "x", ""));
  EXPECT_EQ(dir.read("/temp/p.htm"), "old page");
  ASSERT_TRUE(WriteTempFile(folder, "new", "p.htm"));
  // Writing "new" over "old page" must truncate, so no tail of the longer content survives.
  EXPECT_EQ(dir.read("/temp/p.htm"), "new") << "no trailing bytes of the longer old page";
}

// The first call succeeds and only ShowFile is used; the second points at a folder that does not
// exist, so only ShowString is used, with kTempPageError.
TEST(TempPage, ShowTempPageNavigatesOrShowsError) {
  TempFolder dir;
  RecordingView view;
  ShowTempPage(ProgramFolder(dir.root()), "<p>x</p>", "had1.htm", view);
  EXPECT_EQ(view.file, dir.root() + "/temp/had1.htm");
  EXPECT_EQ(view.text, "");

  RecordingView failing;
  ShowTempPage(ProgramFolder(dir.root() + "/no/such/folder"), "<p>x</p>", "had1.htm", failing);
  EXPECT_EQ(failing.file, "");
  EXPECT_EQ(failing.text, kTempPageError);
}

}  // namespace
}  // namespace qalamora
