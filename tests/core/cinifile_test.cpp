/*
 * Tests cInifile, a handle whose public path, Section, Key and Default fields say what its calls
 * act on. Value() reads one entry and Value(s) writes it, and LastReturnCode and Success report on
 * writes. The list methods return names or fill a vector. Form-position helpers store a window's
 * placement in a section and read it back, clamping it to the screen and to minimum sizes. Each
 * test builds a handle with At and checks either the returned value or the file text on disk.
 */
#include "storage/cinifile.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Returns a handle on t.ini in the folder; key defaults to empty for the list calls.
cInifile At(const TempFolder& dir, const std::string& section, const std::string& key = "") {
  cInifile ini;
  // The path is joined with a backslash, while the tests write the file as /t.ini; both must reach
  // the same file.
  ini.path = dir.root() + "\\t.ini";
  ini.Section = section;
  ini.Key = key;
  return ini;
}

TEST(cInifile, MissingKeyGivesDefaultOrEmpty) {
  TempFolder dir;
  cInifile ini = At(dir, "s", "k");
  EXPECT_EQ(ini.Value(), "");
  ini.Default = "dflt";
  EXPECT_EQ(ini.Value(), "dflt");
  dir.write("/t.ini", "[s]\r\nk=\r\n");
  // A key that exists with an empty value reads as empty, not as the default.
  EXPECT_EQ(ini.Value(), "") << "an empty value is not the default";
}

// The default goes through the same cleanup as a file value. Trailing spaces are cut but a
// trailing tab is kept, and leading spaces stay. A matching pair of quotes is removed, while an
// unmatched or lone quote is kept.
TEST(cInifile, DefaultComesBackAsAFileValueWould) {
  const std::pair<const char*, const char*> cases[] = {
      {"x  ", "x"},  {"x \t", "x \t"}, {"x\t ", "x\t"}, {"  x", "  x"}, {"\"a b\"", "a b"},
      {"'a' ", "a"}, {"\"a'", "\"a'"}, {"\"\"", ""},    {"\"", "\""},
  };
  TempFolder dir;
  for (const auto& [given, read] : cases) {
    cInifile ini = At(dir, "s", "k");
    ini.Default = given;
    EXPECT_EQ(ini.Value(), read) << given;
  }
}

// A 150000-character value comes back cut to 99999 characters; one of exactly 99999 is unchanged.
TEST(cInifile, LongValueIsCutAt99999) {
  TempFolder dir;
  dir.write("/t.ini",
            "[s]\r\nk=" + std::string(150000, 'x') + "\r\nj=" + std::string(99999, 'y') + "\r\n");
  EXPECT_EQ(At(dir, "s", "k").Value().size(), 99999u);
  EXPECT_EQ(At(dir, "s", "j").Value().size(), 99999u);
}

TEST(cInifile, NulsRemovedBeforeWriteAndSuccessReported) {
  TempFolder dir;
  cInifile ini = At(dir, "s", "k");
  EXPECT_EQ(ini.LastReturnCode(), 0);
  // The string holds six bytes with three embedded NULs; only abc is stored.
  ini.Value(std::string("ab\0c\0\0", 6));
  EXPECT_TRUE(ini.Success());
  EXPECT_EQ(ini.Value(), "abc");
  EXPECT_EQ(dir.read("/t.ini"), "[s]\r\nk=abc\r\n");

  // The folder does not exist, so this write fails.
  cInifile nowhere;
  nowhere.path = dir.root() + "/missing/t.ini";
  nowhere.Section = "s";
  nowhere.Key = "k";
  nowhere.Value("v");
  // The failed write leaves LastReturnCode at 0, so only Success reveals the failure.
  EXPECT_EQ(nowhere.LastReturnCode(), 0);
  EXPECT_FALSE(nowhere.Success());
  nowhere.Value();  // reads leave the code alone
  EXPECT_EQ(nowhere.LastReturnCode(), 0);
}

TEST(cInifile, DeleteKeyAndSection) {
  TempFolder dir;
  dir.write("/t.ini", "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n");
  cInifile ini = At(dir, "a", "x");
  ini.DeleteKey();
  EXPECT_TRUE(ini.Success());
  ini.Section = "b";
  ini.DeleteSection();
  EXPECT_TRUE(ini.Success());
  EXPECT_EQ(dir.read("/t.ini"), "[a]\r\ny=2\r\n");
}

TEST(cInifile, ListsEndEachNameWithNul) {
  TempFolder dir;
  dir.write("/t.ini", "[a]\r\nx=1\r\ny=2\r\n[b]\r\n");
  // Each name ends in a NUL, and a section with no keys gives an empty string.
  EXPECT_EQ(At(dir, "a").INISection(), std::string("x\0y\0", 4));
  EXPECT_EQ(At(dir, "").Sections(), std::string("a\0b\0", 4));
  EXPECT_EQ(At(dir, "b").INISection(), "");
}

TEST(cInifile, Enumerate) {
  TempFolder dir;
  dir.write("/t.ini", "[a]\r\na=1\r\nb=2\r\n[]\r\n[c]\r\n");
  // The stale entry and count -1 show what the calls overwrite.
  std::vector<std::string> names{"stale"};
  int count = -1;
  At(dir, "missing").EnumerateCurrentSection(names, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(names.size(), 1u);
  // Names are filled from index 1, with count giving the last index used.
  At(dir, "a").EnumerateCurrentSection(names, count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(names[1], "a");
  EXPECT_EQ(names[2], "b");
  // The empty section name [] is left out, so a and c take slots 1 and 2.
  At(dir, "").EnumerateAllSections(names, count);
  ASSERT_EQ(count, 2) << "the empty section name is skipped";
  EXPECT_EQ(names[1], "a");
  EXPECT_EQ(names[2], "c");
}

TEST(cInifile, ListsOfAMissingFileAreEmpty) {
  TempFolder dir;
  std::vector<std::string> names;
  int count = -1;
  At(dir, "").EnumerateAllSections(names, count);
  EXPECT_EQ(count, 0);
  At(dir, "s").EnumerateCurrentSection(names, count);
  EXPECT_EQ(count, 0);
}

TEST(cInifile, SaveFormPosition) {
  TempFolder dir;
  cInifile ini = At(dir, "frm", "keep");
  // The fields are left, top, width, height, then two flags; true in the fifth stops the save.
  ini.SaveFormPosition({10, 20, 300, 400, true, false});
  EXPECT_FALSE(dir.exists("/t.ini")) << "a minimised window is not saved";
  ini.SaveFormPosition({10, 20, 300, 400, false, false});
  EXPECT_EQ(dir.read("/t.ini"),
            "[frm]\r\nMaximised=0\r\nLeft=10\r\nTop=20\r\nWidth=300\r\nHeight=400\r\n");
  // With the last flag set, only Maximised changes, and the earlier position and size stay in the
  // file.
  ini.SaveFormPosition({1, 2, 3, 4, false, true});
  EXPECT_EQ(dir.read("/t.ini"),
            "[frm]\r\nMaximised=1\r\nLeft=10\r\nTop=20\r\nWidth=300\r\nHeight=400\r\n");
  // The save borrows Key and puts it back afterwards.
  EXPECT_EQ(ini.Key, "keep");
}

TEST(cInifile, LoadFormPosition) {
  struct Case {
    const char* name;
    std::string section;
    FormPlacement start;
    int minW, minH;
    FormPlacement expected;
  };
  // Placement is kept 4 pixels inside this 1000 × 800 screen.
  const ScreenSize screen{1000, 800};
  // For example, from the right edge: 950 + 100 overflows 1000, so left becomes 1000 − 100 − 4 =
  // 896, and top becomes 800 − 100 − 4 = 696. Too large gives 1000 − 8 = 992 and 800 − 8 = 792.
  // When the shrunk width of 992 is still under a minimum of 995, the window is left as it
  // started. A field that is not a number keeps the starting value, and yes does not count as
  // maximised.
  const Case cases[] = {
      {"EmptySectionKeepsWindow",
       "",
       {50, 60, 200, 100, false, false},
       0,
       0,
       {50, 60, 200, 100, false, false}},
      {"Restored",
       "Left=10\nTop=20\nWidth=300\nHeight=200\n",
       {},
       0,
       0,
       {10, 20, 300, 200, false, false}},
      {"MinimumsApplied",
       "Left=10\nTop=20\nWidth=30\nHeight=20\n",
       {},
       100,
       50,
       {10, 20, 100, 50, false, false}},
      {"KeptOnScreenLeftTop",
       "Left=-50\nTop=1\nWidth=100\nHeight=100\n",
       {},
       0,
       0,
       {4, 4, 100, 100, false, false}},
      {"MovedBackFromRightEdge",
       "Left=950\nTop=750\nWidth=100\nHeight=100\n",
       {},
       0,
       0,
       {896, 696, 100, 100, false, false}},
      {"ShrunkWhenTooLarge",
       "Left=0\nTop=0\nWidth=5000\nHeight=900\n",
       {},
       0,
       0,
       {4, 4, 992, 792, false, false}},
      {"TooSmallAfterShrinkDoesNotMove",
       "Left=0\nTop=0\nWidth=5000\nHeight=10\n",
       {1, 2, 3, 4, false, false},
       995,
       0,
       {1, 2, 3, 4, false, false}},
      {"Maximised",
       "Maximised=1\n",
       {50, 60, 200, 100, false, false},
       0,
       0,
       {50, 60, 200, 100, false, true}},
      {"GarbageFallsBack",
       "Left=x\nTop=\nWidth=200\nHeight=y\nMaximised=yes\n",
       {50, 60, 70, 80, false, false},
       0,
       0,
       {50, 60, 200, 80, false, false}},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    // The section is written with LF line ends, which the reader accepts as well as CRLF.
    dir.write("/t.ini", "[frm]\n" + c.section);
    cInifile ini = At(dir, "frm", "k");
    ini.Default = "d";
    FormPlacement window = c.start;
    ini.LoadFormPosition(window, screen, c.minW, c.minH);
    EXPECT_EQ(std::tie(window.left, window.top, window.width, window.height, window.maximised),
              std::tie(c.expected.left, c.expected.top, c.expected.width, c.expected.height,
                       c.expected.maximised))
        << c.name;
    // Loading also borrows Key and Default and restores them.
    EXPECT_EQ(ini.Key, "k");
    EXPECT_EQ(ini.Default, "d");
  }
}

}  // namespace
}  // namespace qalamora
