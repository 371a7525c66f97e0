#pragma once
// The reader's own list of words ("/data/mujam/savelist.ini"): word arguments
// numbered "1", "2", ... in a section.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

inline const Notice kMujamAlreadySaved{"This index was already found in your saved list.",
                                       "Already Found", NoticeIcon::Information};
inline const Notice kMujamSaveFailed{"Error while trying to save your list. Try again.", "Error",
                                     NoticeIcon::Exclamation};
inline const Notice kMujamSaved{"Current index has been save into your mujam list.", "Mujam List",
                                NoticeIcon::Information};

// SaveListMujam: appends `entry` to `section` unless it is there already. The
// new key is the key count plus one, or the next number above it that is free,
// so a list edited by hand never loses an entry to the new one.
Notice SaveListMujam(const ProgramFolder& folder, std::string_view entry, std::string_view section);

struct SavedWord {
  std::string key;       // its key in the saved list
  std::string argument;  // word key + "@" + group, as a word link carries it
  std::string word;      // as the word list shows it; empty when the index lacks it
};

// The saved words of `section`, in file order; empty values are skipped.
std::vector<SavedWord> ReadSavedWords(const ProgramFolder& folder, std::string_view section);

}  // namespace qalamora
