/*
 * Checks saved lookups and lookup history. SaveLookup checks the query and the name and stores the
 * named query in section dict1 of /data/userdict.ini. Each refusal is reported as a step with a
 * notice, and the file is left untouched. SavedLookups and DeleteSavedLookup read and edit that
 * section in file order, and HistoryRerunOf turns a lookup or search history entry back into a
 * query to run again.
 */
#include "lookup/saved_lookups.h"

#include <gtest/gtest.h>

#include "lookup/lookup_history.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Saved() flattens the saved lookups into name and text pairs so whole lists compare in one check.
struct SavedFolder {
  SavedFolder() { dir.write("/data/readme.txt", ""); }

  TempFolder dir;
  ProgramFolder folder{dir.root()};

  std::vector<std::pair<std::string, std::string>> Saved() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const SavedLookup& s : SavedLookups(folder)) pairs.emplace_back(s.name, s.text);
    return pairs;
  }
};

TEST(SavedLookups, MissingFileListsNothingAndSavingCreatesIt) {
  SavedFolder f;
  EXPECT_TRUE(SavedLookups(f.folder).empty());
  const SaveLookupOutcome saved = SaveLookup(f.folder, "1-7:1", "Opening");
  EXPECT_EQ(saved.step, SaveLookupStep::kSaved);
  EXPECT_EQ(saved.notice, kLookupSaved);
  EXPECT_EQ(f.dir.read("/data/userdict.ini"), "[dict1]\r\nOpening=1-7:1\r\n");
}

TEST(SavedLookups, ListsInFileOrder) {
  SavedFolder f;
  f.dir.writeIni("/data/userdict.ini", {{"dict1", {{"B", "255:2"}, {"A", "1-7:1;*5:1"}}}});
  EXPECT_EQ(f.Saved(), (std::vector<std::pair<std::string, std::string>>{{"B", "255:2"},
                                                                         {"A", "1-7:1;*5:1"}}));
}

TEST(SavedLookups, NoCurrentLookupIsRefusedBeforeAsking) {
  EXPECT_EQ(CheckLookupToSave(""), kNoLookupToSave);
  // A lookup of "0" counts as no lookup, the same as an empty one.
  EXPECT_EQ(CheckLookupToSave("0"), kNoLookupToSave);
  EXPECT_EQ(CheckLookupToSave("255:2"), std::nullopt);
}

TEST(SavedLookups, RefusedNamesLeaveTheFileAsItWas) {
  struct Row {
    std::string name;
    SaveLookupStep step;
    std::optional<Notice> notice;
  };
  // Slash, comma and at sign get the plain invalid notice. Characters that would break the ini
  // line get the unstorable one: =, brackets, line breaks, a nul, or a leading semicolon even
  // after blanks. The taken notice shows the name trimmed but in its typed case. A blank name
  // means the save was cancelled, and 51 characters is one past the longest name accepted.
  const std::vector<Row> rows = {
      {"My/Query", SaveLookupStep::kInvalidName, kInvalidLookupName},
      {"1,2", SaveLookupStep::kInvalidName, kInvalidLookupName},
      {"a@b", SaveLookupStep::kInvalidName, kInvalidLookupName},
      {"a=b", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {"[x", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {"x]", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {"a\nb", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {"a\rb", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {std::string("a\0b", 3), SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {";x", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      {" ;x", SaveLookupStep::kInvalidName, kUnstorableLookupName},
      // The file reader compares names without case and around blanks.
      {"Kept", SaveLookupStep::kNameTaken, LookupNameTakenNotice("Kept")},
      {"kEPT", SaveLookupStep::kNameTaken, LookupNameTakenNotice("kEPT")},
      {"  Kept ", SaveLookupStep::kNameTaken, LookupNameTakenNotice("Kept")},
      {std::string(51, 'n'), SaveLookupStep::kTooLong, kLookupNameTooLong},
      {"", SaveLookupStep::kCancelled, std::nullopt},
      {"   ", SaveLookupStep::kCancelled, std::nullopt},
  };
  SavedFolder f;
  f.dir.writeIni("/data/userdict.ini", {{"dict1", {{"Kept", "255:2"}}}});
  const std::string before = f.dir.read("/data/userdict.ini");
  for (const Row& row : rows) {
    const SaveLookupOutcome outcome = SaveLookup(f.folder, "1-7:1", row.name);
    EXPECT_EQ(outcome.step, row.step) << row.name;
    EXPECT_EQ(outcome.notice, row.notice) << row.name;
    EXPECT_EQ(f.dir.read("/data/userdict.ini"), before) << row.name;
  }
  EXPECT_EQ(LookupNameTakenNotice("Kept").text,
            "Sorry, lookup query with name 'Kept' already exist.");
}

TEST(SavedLookups, FiftyCharactersAreSavedAndSecondSaveKeepsTheFirst) {
  SavedFolder f;
  const std::string name(50, 'n');
  EXPECT_EQ(SaveLookup(f.folder, "1-7:1", name).step, SaveLookupStep::kSaved);
  EXPECT_EQ(SaveLookup(f.folder, "255:2", name).step, SaveLookupStep::kNameTaken);
  EXPECT_EQ(f.Saved(), (std::vector<std::pair<std::string, std::string>>{{name, "1-7:1"}}));
}

TEST(SavedLookups, TextWithLineBreakIsNotWritten) {
  SavedFolder f;
  // The line break would put "[dict1]" on a line of its own in the file, so the write is refused
  // and no lookup is saved.
  EXPECT_EQ(SaveLookup(f.folder, "1:1\n[dict1]", "x").step, SaveLookupStep::kWriteFailed);
  EXPECT_TRUE(SavedLookups(f.folder).empty());
}

TEST(SavedLookups, DeleteRemovesOnlyThatName) {
  SavedFolder f;
  f.dir.writeIni("/data/userdict.ini", {{"dict1", {{"A", "1:1"}, {"B", "2:2"}}}});
  EXPECT_TRUE(DeleteSavedLookup(f.folder, "A"));
  EXPECT_EQ(f.Saved(), (std::vector<std::pair<std::string, std::string>>{{"B", "2:2"}}));
  EXPECT_TRUE(DeleteSavedLookup(f.folder, "B"));
  EXPECT_TRUE(SavedLookups(f.folder).empty());
}

TEST(LookupHistory, EntriesRunAgain) {
  EXPECT_EQ(LookupHistoryEntry("1-7:1"), "Lookup - 1-7:1");
  struct Row {
    std::string entry;
    std::optional<std::string> query;
  };
  // A lookup entry reruns the text after the dash. A search entry reruns what lies between the #
  // and the next X, or an empty query when there is no #. View entries have nothing to rerun.
  const std::vector<Row> rows = {
      {"Lookup - 1-7:1", "1-7:1"},
      {"Lookup - 1-3:1;2-5:1", "1-3:1;2-5:1"},
      {"Search - word#255:2;1:1X", "255:2;1:1"},
      {"Search - word#255:2X#more", "255:2"},
      {"Search - word", ""},
      {"2:255 - Al-Quran View", std::nullopt},
      {"*1:12 - Riwana View", std::nullopt},
  };
  for (const Row& row : rows) {
    const std::optional<HistoryRerun> rerun = HistoryRerunOf(row.entry);
    ASSERT_EQ(rerun.has_value(), row.query.has_value()) << row.entry;
    if (rerun) {
      EXPECT_EQ(rerun->query, *row.query) << row.entry;
    }
  }
  EXPECT_EQ(HistoryRerunOf("Lookup - 1:1")->question.title, "Re lookup?");
  EXPECT_EQ(HistoryRerunOf("Search - a#1:1X")->done.title, "Review Result");
}

}  // namespace
}  // namespace qalamora
