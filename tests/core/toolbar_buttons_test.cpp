/*
 * Tests for the stored toolbar look, a single word under the config section of the settings file.
 * ReadToolbarButtons maps the words "icons", "text" and "both" to the enum, and anything else,
 * missing key included, to kBoth. SetToolbarButtons writes the word and leaves the other keys in
 * place.
 */
#include "toolbar_buttons.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Matching is exact and case-sensitive: "Icons" and "1" fall back to kBoth just like a missing
// key.
TEST(ToolbarButtons, StoredAsAWordAndAnythingElseReadsAsIconsAndText) {
  struct Case {
    const char* stored;  // nullptr: no such key
    ToolbarButtons read;
  };
  const Case cases[] = {
      {nullptr, ToolbarButtons::kBoth}, {"icons", ToolbarButtons::kIcons},
      {"text", ToolbarButtons::kText},  {"both", ToolbarButtons::kBoth},
      {"Icons", ToolbarButtons::kBoth}, {"1", ToolbarButtons::kBoth},
  };
  // Each case gets a fresh folder so one row's file cannot leak into the next.
  for (const Case& c : cases) {
    TempFolder dir;
    TempFolder::Keys config;
    if (c.stored) config.push_back({"toolbarbuttons", c.stored});
    dir.writeIni("/data/texture.ini", {{"config", config}});
    EXPECT_EQ(ReadToolbarButtons(ProgramFolder(dir.root())), c.read)
        << (c.stored ? c.stored : "none");
  }
}

// Each choice is written and then read back. The last written value is the one left in the file,
// added after the key already there, with CRLF line endings.
TEST(ToolbarButtons, AChoiceIsWrittenAndReadBack) {
  TempFolder dir;
  dir.writeIni("/data/texture.ini", {{"config", {{"navjuz", "0"}}}});
  const ProgramFolder folder(dir.root());
  for (ToolbarButtons look :
       {ToolbarButtons::kIcons, ToolbarButtons::kText, ToolbarButtons::kBoth}) {
    ASSERT_TRUE(SetToolbarButtons(folder, look));
    EXPECT_EQ(ReadToolbarButtons(folder), look);
  }
  EXPECT_EQ(dir.read("/data/texture.ini"), "[config]\r\nnavjuz=0\r\ntoolbarbuttons=both\r\n");
}

}  // namespace
}  // namespace qalamora
