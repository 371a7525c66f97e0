/*
 * Checks saved window placement: parsing and formatting "left,top,width,height", keeping it with a
 * maximised flag in the [window] section of texture.ini, and placing the window on first start at
 * a share of the screen, centred and never larger than the screen.
 */
#include "storage/window_placement.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

TEST(WindowPlacement, ParsesOnlyFourWholeNumbersWithASize) {
  struct Row {
    const char* text;
    bool valid;
  };
  const Row rows[] = {
      {"10,20,800,600", true},
      {"-8,-31,1024,700", true},
      {"", false},
      {"10,20,800", false},
      {"10,20,800,600,1", false},
      {"10,20,0,600", false},
      {"10,20,800,-1", false},
      {"a,20,800,600", false},
      {"10, 20,800,600", false},
      {"10,20,800,600,", false},
      {"0", false},
  };
  // Only validity is checked here; the maximised flag is passed in separately because the text
  // holds just the four numbers.
  for (const Row& row : rows)
    EXPECT_EQ(ParseWindowPlacement(row.text, false).has_value(), row.valid) << row.text;
  const auto placement = ParseWindowPlacement("-8,-31,1024,700", true);
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->left, -8);
  EXPECT_EQ(placement->top, -31);
  EXPECT_EQ(placement->width, 1024);
  EXPECT_EQ(placement->height, 700);
  EXPECT_TRUE(placement->maximised);
}

TEST(WindowPlacement, NothingSavedReadsAsNone) {
  TempFolder dir;
  // A settings file with no [window] section yields no placement.
  dir.writeIni("/data/texture.ini", {{"execute", {{"verse", "2_255"}}}});
  EXPECT_FALSE(ReadWindowPlacement(ProgramFolder(dir.root())));
}

TEST(WindowPlacement, WrittenIntoTheSettingsFileAndReadBack) {
  TempFolder dir;
  dir.writeIni("/data/texture.ini", {{"execute", {{"verse", "2_255"}}}});
  const ProgramFolder folder(dir.root());
  ASSERT_TRUE(WriteWindowPlacement(folder, {30, 40, 900, 650, true}));
  // The new section is appended after the existing one with CRLF line ends, and the maximised flag
  // is written as 1.
  EXPECT_EQ(dir.read("/data/texture.ini"),
            "[execute]\r\nverse=2_255\r\n[window]\r\nplacement=30,40,900,650\r\nmaximised=1\r\n");
  const auto placement = ReadWindowPlacement(folder);
  ASSERT_TRUE(placement);
  EXPECT_EQ(FormatWindowPlacement(*placement), "30,40,900,650");
  EXPECT_TRUE(placement->maximised);
}

TEST(WindowPlacement, TheFirstStartTakesMostOfTheScreenCentredAndNeverMore) {
  struct Row {
    const char* name;
    WindowPlacement screen;
    int leastWidth, leastHeight;
    WindowPlacement expected;
  };
  // Worked case: 1400 by 900 gives 80% as 1120 by 720, left (1400-1120)/2 = 140 and top 90;
  // fractions are dropped, so 1024 gives 819 and left 102. A least size above the share wins, and
  // a screen smaller than that caps the window at the screen.
  const Row rows[] = {
      {"a large screen", {0, 0, 1400, 900}, 700, 500, {140, 90, 1120, 720}},
      {"a small screen", {0, 0, 1024, 768}, 700, 500, {102, 77, 819, 614}},
      {"below a top panel", {0, 27, 1920, 1053}, 700, 500, {192, 132, 1536, 842}},
      {"a second screen to the left", {-1280, 0, 1280, 1024}, 700, 500, {-1152, 102, 1024, 819}},
      {"the least size over the share", {0, 0, 800, 600}, 700, 520, {50, 40, 700, 520}},
      {"a screen below the least size", {0, 0, 640, 480}, 700, 520, {0, 0, 640, 480}},
  };
  for (const Row& row : rows) {
    const WindowPlacement placed = FirstPlacement(row.screen, row.leastWidth, row.leastHeight);
    EXPECT_EQ(FormatWindowPlacement(placed), FormatWindowPlacement(row.expected)) << row.name;
    EXPECT_FALSE(placed.maximised) << row.name;
  }
}

}  // namespace
}  // namespace qalamora
