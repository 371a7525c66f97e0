/*
 * Checks night reading: its colour pairs meet WCAG contrast, its style sheet overrides a page's
 * own colours with !important, and its setting is stored in the program folder and off by default.
 */
#include "night_reading.h"

#include <gtest/gtest.h>

#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

TEST(NightReading, EveryTextOnItsGroundMeetsWcagAa) {
  // Black on white reaches the maximum of 21, while grey 777777 on white, about 4.48, falls just
  // below the 4.5 that AA needs for text.
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
  const std::pair<Rgb, Rgb> pairs[] = {
      {kNightText, kNightBackground},  {kNightLink, kNightBackground},
      {kNightText, kNightHighlight},   {kNightLink, kNightCurrentCell},
      {kNightText, kNightCurrentCell}, {kNightLink, kNightCell},
      {kNightText, kNightWindow},      {kNightLink, kNightWindow},
  };
  // Each text colour is checked against every ground it is drawn on.
  for (const auto& [text, ground] : pairs) {
    SCOPED_TRACE(CssColour(text) + " on " + CssColour(ground));
    EXPECT_GE(ContrastRatio(text, ground), 4.5);
  }
  // Borders and rules only need to be seen (non-text contrast, 3:1).
  EXPECT_GE(ContrastRatio(kNightBorder, kNightBackground), 3.0);
  EXPECT_GE(ContrastRatio(kNightRule, kNightBackground), 3.0);
}

TEST(NightReading, TheStyleOutranksThePagesOwnColours) {
  const std::string style = NightPageStyle();
  for (const std::string part :
       {"html,body{background:#121212 !important}", "*{color:#E8E6E3 !important;",
        "a,a *{color:#8AB4F8 !important}", "span[style*='FFCCFF' i]",
        "td[bgcolor='#E2FCE3' i]{background-color:#1E4D2B !important}",
        // A solid rule in place of the inset one, which shades it darker.
        "hr{border:0 !important;border-top:1px solid #9AA0A6 !important;"})
    EXPECT_NE(style.find(part), std::string::npos) << part;
  EXPECT_EQ(style.find('\\'), std::string::npos);
}

TEST(NightReading, TheSettingIsOffUntilSwitchedOn) {
  test::TempFolder dir;
  dir.write("/data/readme.txt", "");
  ProgramFolder folder(dir.root());
  EXPECT_FALSE(NightReading(folder));
  // Switching it on stores 1 under kNightReading, and switching it off reads back as off again.
  ASSERT_TRUE(SetNightReading(folder, true));
  EXPECT_TRUE(NightReading(folder));
  EXPECT_EQ(StoredSetting(folder, Setting::kNightReading), "1");
  ASSERT_TRUE(SetNightReading(folder, false));
  EXPECT_FALSE(NightReading(folder));
}

}  // namespace
}  // namespace qalamora
