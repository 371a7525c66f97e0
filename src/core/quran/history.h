#pragma once
// The history list of the main window: the entry each viewed verse adds, and
// what a double-click on an entry asks for.
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

// "2:255 - Al-Quran View" for the verse key 2_255 (surah first, unlike a reference).
std::string HistoryEntry(std::string_view key);

inline const Notice kClearHistoryQuestion{"Are you sure to clear your history?", "Clear History",
                                          NoticeIcon::Question};

enum class HistoryKind {
  Verse,          // argument: the reference verse:surah to pass to QuickRecall
  AlreadyViewed,  // the entry is the current verse: show `notice`, change nothing
  Hadith,         // argument: the entry's "*book:number" for the hadith recall
  Lookup,         // argument: the lookup text to run after `notice` is answered Yes
  Search,         // argument: the lookup text of the search, as for Lookup
};

struct HistoryAction {
  HistoryKind kind = HistoryKind::Verse;
  std::string argument;
  std::optional<Notice> notice;        // message, or the question to ask first
  std::optional<Notice> confirmation;  // shown after a re-run lookup or search
};

// What a double-click on `entry` does while `currentKey` is shown. The entry is
// classified by its text before the first "-", trimmed.
HistoryAction ParseHistoryEntry(std::string_view entry, std::string_view currentKey);

}  // namespace qalamora
