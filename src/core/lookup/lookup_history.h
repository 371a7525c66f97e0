#pragma once
// The history list's lookup and search entries, and running them again.
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

// The entry a lookup box run adds: "Lookup - " followed by the text.
std::string LookupHistoryEntry(std::string_view query);

struct HistoryRerun {
  std::string query;  // the lookup text to run through the lookup box
  Notice question;    // asked first (Yes/No)
  Notice done;        // shown after the run
};

// For an entry whose text before its first "-" is "Lookup" or "Search"
// (blanks around it ignored); nullopt for other entries (verses, hadith).
// A lookup entry runs the text after its first "-"; a search entry the text
// after its first "#" up to a second "#", without its last character.
std::optional<HistoryRerun> HistoryRerunOf(std::string_view entry);

}  // namespace qalamora
