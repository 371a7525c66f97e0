#pragma once
// Saved lookups: name = lookup text pairs in section "dict1" of
// "/data/userdict.ini", listed in file order. A name is unique there, and a
// save never replaces another lookup.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

inline constexpr size_t kLongestLookupName = 50;

struct SavedLookup {
  std::string name, text;
};

// Every saved lookup in file order; none when the file or section is missing.
std::vector<SavedLookup> SavedLookups(const ProgramFolder& folder);

// The input box that asks for the name.
inline constexpr std::string_view kSaveLookupPrompt =
    "Please insert a caption for your current lookup query.";
inline constexpr std::string_view kSaveLookupPromptTitle = "Save Lookup Query";
inline constexpr std::string_view kSaveLookupPromptDefault = "MyQuery";

// The check before the name is asked: a notice when there is no current
// lookup (empty or "0").
std::optional<Notice> CheckLookupToSave(std::string_view currentLookup);

enum class SaveLookupStep {
  kSaved,
  kCancelled,    // empty answer: nothing shown
  kInvalidName,  // "/", "," or "@", or what an INI key cannot hold
  kNameTaken,    // the name is in use (compared as the file compares keys)
  kTooLong,      // shown, then the save starts again from its first check
  kWriteFailed,
};

struct SaveLookupOutcome {
  SaveLookupStep step = SaveLookupStep::kCancelled;
  std::optional<Notice> notice;
};

// Saves `currentLookup` under the answered `name` (blanks around it dropped).
// After kSaved the save button stays disabled until the next lookup run.
SaveLookupOutcome SaveLookup(const ProgramFolder& folder, std::string_view currentLookup,
                             std::string_view name);

// The saved-lookups window's "&Delete", after kDeleteSavedLookupQuestion.
bool DeleteSavedLookup(const ProgramFolder& folder, std::string_view name);

inline const Notice kNoLookupToSave{
    "There are no lookup query performed. Please execute a query first before saving.", "No Lookup",
    NoticeIcon::Information};
inline const Notice kInvalidLookupName{"Your query name contain invalid characters.", "Error",
                                       NoticeIcon::Information};
inline const Notice kUnstorableLookupName{
    "Your query name cannot hold '=', '[', ']' or a line break, nor begin with ';'.", "Error",
    NoticeIcon::Information};
inline const Notice kLookupNameTooLong{"Your caption should not be more than 50 characters.",
                                       "String Error", NoticeIcon::Information};
inline const Notice kLookupSaved{"Your lookup query has been saved into your database.",
                                 "Save Done", NoticeIcon::Information};
inline const Notice kLookupSaveFailed{"Error occurs while trying to save your request.",
                                      "Data Error", NoticeIcon::Exclamation};
inline const Notice kSavedLookupLoaded{"The selected query has been loaded into Lookup Panel",
                                       "Lookup Loaded", NoticeIcon::Information};
inline const Notice kDeleteSavedLookupQuestion{"Are you sure to permanently remove this query?",
                                               "Delete Result", NoticeIcon::Question};
Notice LookupNameTakenNotice(std::string_view name);

}  // namespace qalamora
