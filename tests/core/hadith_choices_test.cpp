// The hadith reader's small dialogs and the reference recall.
#include <gtest/gtest.h>

#include "hadith/book_choice.h"
#include "hadith/book_titles.h"
#include "hadith/hadith_recall.h"
#include "hadith/hadith_settings.h"
#include "hadith/hadith_text_settings.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/hadith_fixture.h"

namespace qalamora {
namespace {

using test::HadithFolder;

// Both fixture books are listed in file order. A folder without library files gives an empty list.
TEST(BookTitles, SearchableBooksInFileOrder) {
  HadithFolder data;
  const std::vector<LibraryBook> books = SearchableBooks(data.folder);
  ASSERT_EQ(books.size(), 2u);
  EXPECT_EQ(books[0].number, "1");
  EXPECT_EQ(books[0].title, "Book One Title");
  EXPECT_EQ(books[1].number, "2");
  EXPECT_EQ(books[1].title, "Hidden Title");
  test::TempFolder empty;
  EXPECT_TRUE(SearchableBooks(ProgramFolder(empty.root())).empty());
}

TEST(HadithRecall, ReferenceForms) {
  HadithFolder data;
  // In both forms the number after the book is a printed hadith number, which is looked up to find
  // the entry. Printed 12 is entry 3, 13 is entry 4, 14 is entry 5, and 15 is entry 7.
  struct Case {
    const char* reference;
    bool colonForm;
    const char* key;
  } cases[] = {
      {"*1:12", true, "1_3"},    // a history line
      {"1:15", true, "1_7"},     // the reference dialog
      {"1_13", false, "1_4"},    // already a key form
      {"**1_14", false, "1_5"},  // every "*" goes
      {"1:99", true, ""},        // no such printed number
      {"1:12", false, ""},       // a colon without colonForm names no book
      {"9:12", true, ""},        // no such book
  };
  for (const Case& c : cases) {
    const HadithRecall recall = RecallHadith(data.folder, c.reference, c.colonForm);
    EXPECT_EQ(recall.key, c.key) << c.reference;
    // A failed recall gives an empty key, the kRealTagError notice and no viewer caption.
    if (*c.key == '\0') {
      EXPECT_EQ(recall.notice, kRealTagError) << c.reference;
      EXPECT_EQ(recall.viewerCaption, "");
    } else {
      EXPECT_TRUE(recall.accepted()) << c.reference;
    }
  }
  // The caption names the printed number, not the entry.
  EXPECT_EQ(RecallHadith(data.folder, "*1:12", true).viewerCaption,
            "Sufran Page View: Book One, Ref. No: 12");
  EXPECT_EQ(kRealTagError.text,
            "Error while Qalamora try to commit 'RecallHadith' with 'RealTag not recognize'.");
}

TEST(HadithRecall, ReferenceDialogChecksInOrder) {
  HadithFolder data;
  // Each combo item carries its book number in data.
  const std::vector<ComboItem> books = SufranGotoBooks(data.folder);
  ASSERT_EQ(books.size(), 2u);  // hidden books are listed too
  EXPECT_EQ(books[1].text, "Hidden Book");
  EXPECT_EQ(books[1].data, 2);
  // The checks run in order: empty, not all digits, zero or a leading zero, larger than the book's
  // count, then accepted. An accepted number is formed as "book:number".
  const std::pair<const char*, const char*> cases[] = {
      {"", "Empty"},       {"12a", "Invalid Entry"},         {"0", "Invalid"},
      {"0012", "Invalid"}, {"16", "Unrecognized Reference"}, {"15", ""},
  };
  for (const auto& [number, title] : cases) {
    const ReferenceCheck check = CheckSufranGoto(data.folder, number, books[0]);
    if (*title == '\0') {
      EXPECT_FALSE(check.notice) << number;
      EXPECT_EQ(check.reference, "1:15");
    } else {
      ASSERT_TRUE(check.notice) << number;
      EXPECT_EQ(check.notice->title, title) << number;
      // Only the non-digit case sends focus back to the number box.
      EXPECT_EQ(check.focusNumberBox, std::string(title) == "Invalid Entry") << number;
    }
  }
  // When a number is too large, the message names the chosen book's title.
  EXPECT_EQ(CheckSufranGoto(data.folder, "2", books[1]).notice->text,
            "You have inserted a ref. value which is larger than total of the 'Hidden Book' have.");
  EXPECT_TRUE(IsReferenceBoxKey('7'));
  // Code 8 is accepted with the digits, while other characters such as '-' are refused.
  EXPECT_TRUE(IsReferenceBoxKey(8));
  EXPECT_FALSE(IsReferenceBoxKey('-'));
}

TEST(BookChoice, SaveWritesEveryCheckMark) {
  HadithFolder data;
  // Check marks come from the inuse flags in e-books.ini. Keys are "book_" plus the book number.
  std::vector<BookChoice> choices = LoadKitabs(data.folder);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].key, "book_1");
  EXPECT_EQ(choices[0].text, "Book One");
  EXPECT_TRUE(choices[0].checked);
  EXPECT_FALSE(choices[1].checked);
  choices[0].checked = false;
  choices[1].checked = true;
  // Every choice is written as inuse "0" or "1" under its book number, cleared marks included.
  EXPECT_TRUE(SaveBookChoice(data.folder, choices));
  EXPECT_EQ(ReadIniValue(data.folder, "/data/hadith/e-books.ini", "1", "inuse"), "0");
  EXPECT_EQ(ReadIniValue(data.folder, "/data/hadith/e-books.ini", "2", "inuse"), "1");
}

TEST(HadithTextSettings, LoadCheckSaveAndDefault) {
  HadithFolder data;
  const HadithTextSettings loaded = LoadHadithTextSettings(data.folder);
  EXPECT_EQ(loaded, (HadithTextSettings{"teal", "green", "white", "olive", "black", "17"}));
  WriteHadithSetting(data.folder, HadithSetting::kTextSize, "0");
  // A stored size of "0" is read back as "4".
  EXPECT_EQ(LoadHadithTextSettings(data.folder).textsize, "4");

  const HadithTextSettings good = DefaultHadithTextSettings();
  // The defaults differ from the fixture only in the fourth colour.
  EXPECT_EQ(good, (HadithTextSettings{"teal", "green", "white", "teal", "black", "17"}));
  EXPECT_FALSE(CheckHadithTextSettings(good).notice);
  // Each box emptied on its own, in the dialog's order of checks; then a size that is no number.
  const struct {
    std::string HadithTextSettings::*box;
    const char* value;
    const char* message;
    HadithSettingField focus;
  } cases[] = {
      {&HadithTextSettings::sanad, "  ", "Sanad text color is empty.", HadithSettingField::Sanad},
      {&HadithTextSettings::matan, "", "Matan text color is empty.", HadithSettingField::Matan},
      {&HadithTextSettings::notes, "", "Tahqiq text color is empty.", HadithSettingField::Tahqiq},
      {&HadithTextSettings::bg, "", "Background color is empty.", HadithSettingField::Background},
      {&HadithTextSettings::gentext, "", "General text color is empty.",
       HadithSettingField::General},
      {&HadithTextSettings::textsize, " ", "Text size is empty.", HadithSettingField::Size},
      {&HadithTextSettings::textsize, "big", "Invalid text size.", HadithSettingField::Size},
  };
  for (const auto& c : cases) {
    HadithTextSettings settings = good;
    settings.*c.box = c.value;
    const HadithSettingsCheck check = CheckHadithTextSettings(settings);
    ASSERT_TRUE(check.notice) << c.message;
    EXPECT_EQ(check.notice->text, c.message);
    EXPECT_EQ(check.focus, c.focus);
  }
  HadithTextSettings both = good;
  both.matan = both.bg = "";
  // With two empty boxes only the first in check order is reported: matan comes before the
  // background.
  EXPECT_EQ(CheckHadithTextSettings(both).notice->text, "Matan text color is empty.");

  EXPECT_TRUE(SaveHadithTextSettings(data.folder, good));
  EXPECT_EQ(LoadHadithTextSettings(data.folder), good);
  // Each component becomes two upper-case hex digits: 0, 128 and 255 give "#0080FF".
  EXPECT_EQ(HadithColourText(0, 128, 255), "#0080FF");
  // The size list runs from "16" up to "24".
  EXPECT_EQ(HadithTextSizes().front(), "16");
  EXPECT_EQ(HadithTextSizes().back(), "24");
}

}  // namespace
}  // namespace qalamora
