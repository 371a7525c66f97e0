#include "toolbar_buttons.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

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
  for (const Case& c : cases) {
    TempFolder dir;
    test::SettingValues config;
    if (c.stored) config.push_back({Setting::kToolbarButtons, c.stored});
    test::WriteSettingsFile(dir, config);
    EXPECT_EQ(ReadToolbarButtons(ProgramFolder(dir.root())), c.read)
        << (c.stored ? c.stored : "none");
  }
}

TEST(ToolbarButtons, AChoiceIsWrittenAndReadBack) {
  TempFolder dir;
  test::WriteSettingsFile(dir, {{Setting::kNavJuz, "0"}});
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
