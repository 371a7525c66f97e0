/*
 * Tests for the dialog that chooses which texts are shown with each verse. LoadTrn reads the texts
 * catalogue into one node per offered text, with its checked state taken from its in-use flag.
 * SaveTrn writes the nodes' states back and records the picture flag and the chosen count in the
 * settings file. It returns a notice and a recall reference for the verse key it was given. The
 * single-verse helpers list the same texts by display name and map a display name back to its
 * catalogue key.
 */
#include "quran/text_choice.h"

#include <gtest/gtest.h>

#include "quran/captions.h"
#include "quran/single_verse_choice.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::QuranFolder;

// Extends the default catalogue with three cases. The fourth key of the third entry, which the
// existing comment calls wardan's in-use flag, is set to "0". A text with avail=0 must never be
// listed. A CD text gets a suffix on its list name.
std::vector<test::CatalogueText> OfferedAndHidden() {
  auto catalogue = test::DefaultCatalogue();
  catalogue[2].keys[3].second = "0";  // wardan offered but not in use
  catalogue.push_back({"hidden", {{"avail", "0"}, {"listname", "Hidden"}, {"inuse", "1"}}});
  catalogue.push_back(
      {"cdtext", {{"avail", "1"}, {"listname", "Tafsir"}, {"fromcd", "1"}, {"inuse", "0"}}});
  return catalogue;
}

// "hidden" is left out because it is not available, so four of five texts remain, in catalogue
// order. "cdtext" shows as "Tafsir (Requires CD)", and each checked state mirrors that text's
// inuse value.
TEST(TextChoice, LoadListsOfferedTextsWithTheirChoice) {
  QuranFolder data(OfferedAndHidden());
  const std::vector<TextChoice> nodes = LoadTrn(data.folder);
  ASSERT_EQ(nodes.size(), 4u);
  const std::tuple<std::string, std::string, bool> expected[] = {
      {"qur_real", "Verse picture", true},
      {"qur_a", "Arabic", true},
      {"wardan", "English", false},
      {"cdtext", "Tafsir (Requires CD)", false},
  };
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].key, std::get<0>(expected[i]));
    EXPECT_EQ(nodes[i].text, std::get<1>(expected[i]));
    EXPECT_EQ(nodes[i].checked, std::get<2>(expected[i]));
  }
}

// The chosen count includes the picture. With the picture off and both text entries on, it is 2;
// with the picture turned back on it becomes 3. The key "2_255" comes back as the recall reference
// "255:2", verse first.
TEST(TextChoice, SaveWritesChoiceCountAndPicture) {
  QuranFolder data(OfferedAndHidden());
  std::vector<TextChoice> nodes = LoadTrn(data.folder);
  nodes[0].checked = false;  // picture off
  nodes[2].checked = true;   // wardan on
  TextChoiceSaved saved = SaveTrn(data.folder, nodes, "2_255");
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.notice, (Notice{"Your selection has been saved.", "Multi-Translation",
                                  NoticeIcon::Information}));
  EXPECT_EQ(saved.recallReference, "255:2");
  auto catalogue = [&data](const char* text) {
    return ReadIniValue(data.folder, "/data/textopt.ini", text, "inuse");
  };
  EXPECT_EQ(catalogue("qur_real"), "0");
  EXPECT_EQ(catalogue("qur_a"), "1");
  EXPECT_EQ(catalogue("wardan"), "1");
  EXPECT_EQ(catalogue("cdtext"), "0");
  EXPECT_EQ(catalogue("hidden"), "1");  // not offered, so not the dialog's to change
  EXPECT_EQ(StoredSetting(data.folder, Setting::kPngInUse), "0");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kTrnSelected), "2");

  nodes[0].checked = true;
  SaveTrn(data.folder, nodes, "2_255");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kPngInUse), "1");
  EXPECT_EQ(StoredSetting(data.folder, Setting::kTrnSelected), "3");
}

// With every node unchecked the save is refused, and both ini files are compared to their earlier
// contents to show nothing was written.
TEST(TextChoice, NothingChosenIsRefusedAndWritesNothing) {
  QuranFolder data(OfferedAndHidden());
  const std::string catalogue = data.dir.read("/data/textopt.ini");
  const std::string settings = data.dir.read("/data/texture.ini");
  std::vector<TextChoice> nodes = LoadTrn(data.folder);
  for (TextChoice& node : nodes) node.checked = false;
  const TextChoiceSaved saved = SaveTrn(data.folder, nodes, "2_255");
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.notice, (Notice{"Please choose at least one text to show with the verses.",
                                  "Select Translations", NoticeIcon::Exclamation}));
  EXPECT_EQ(data.dir.read("/data/textopt.ini"), catalogue);
  EXPECT_EQ(data.dir.read("/data/texture.ini"), settings);
}

// Replacing texture.ini with a directory makes the settings write fail. The result must then say
// not saved and carry a Critical icon.
TEST(TextChoice, FailedSaveIsNotReportedAsSaved) {
  QuranFolder data;
  std::filesystem::remove(data.dir.fs("/data/texture.ini"));
  std::filesystem::create_directory(
      data.dir.fs("/data/texture.ini"));  // cannot be written as a file
  const TextChoiceSaved saved = SaveTrn(data.folder, LoadTrn(data.folder), "2_255");
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.notice.icon, NoticeIcon::Critical);
}

// The display list matches LoadTrn's order and names. FindChosenText must match the full display
// name, CD suffix included, and a text that is not offered gives nullopt even when its list name
// is given exactly.
TEST(SingleVerseChoice, ListFindAndCaption) {
  QuranFolder data(OfferedAndHidden());
  EXPECT_EQ(
      SingleVerseTextList(data.folder),
      (std::vector<std::string>{"Verse picture", "Arabic", "English", "Tafsir (Requires CD)"}));
  EXPECT_EQ(FindChosenText(data.folder, "English"), "wardan");
  EXPECT_EQ(FindChosenText(data.folder, "Tafsir (Requires CD)"), "cdtext");
  EXPECT_EQ(FindChosenText(data.folder, "Hidden"), std::nullopt);
  EXPECT_EQ(SingleVerseCaption("2_255", "English"), "Ayat 255 Surah al-Baqarah with English");
}

}  // namespace
}  // namespace qalamora
