/*
 * Turns verse keys into history entries and classifies a double-clicked entry by its trimmed text
 * before the first "-". Hadith, lookup and search entries return their argument with the notices
 * to show. Any other entry is read as a verse reference, checked against the current key first.
 */
#include "quran/history.h"

#include "text/before_after.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// The entry carries the lookup text after its first "#" (up to a second "#")
// and one closing character that is not part of it.
std::string SearchLookupText(std::string_view entry) {
  // For text after the first "#" such as "abc)#rest", the cut at the second "#" leaves "abc)".
  // Dropping the closing character leaves "abc".
  std::string text = GetAfter(entry, "#");
  if (text.find('#') != std::string::npos) text = GetBefore(text, "#");
  // Guarded so an empty remainder is returned as it is instead of having a character removed.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

std::string HistoryEntry(std::string_view key) {
  return Replaced(key, "_", ":") + " - Al-Quran View";
}

HistoryAction ParseHistoryEntry(std::string_view entry, std::string_view currentKey) {
  const std::string prefix = Trim(GetBefore(entry, "-"));
  // Hadith entries are the only ones whose prefix starts with "*". The whole trimmed prefix is the
  // argument.
  if (prefix.starts_with('*')) return {HistoryKind::Hadith, prefix, std::nullopt, std::nullopt};
  if (prefix == "Lookup")
    return {HistoryKind::Lookup, Trim(GetAfter(entry, "-")),
            Notice{"Are you sure to re-lookup this lookup query again?", "Re lookup?",
                   NoticeIcon::Question},
            Notice{"The selected lookup query has been reloaded into lookup result.",
                   "Relookup done", NoticeIcon::Information}};
  if (prefix == "Search")
    return {HistoryKind::Search, SearchLookupText(entry),
            Notice{"Are you sure to review the search result again?", "Review Result?",
                   NoticeIcon::Question},
            Notice{"The selected search result has been reloaded into lookup result.",
                   "Review Result", NoticeIcon::Information}};
  // Entries show "2:255" while keys use "_", so the prefix becomes "2_255" before comparing. An
  // empty prefix never counts as the current verse.
  if (!prefix.empty() && Replaced(prefix, ":", "_") == currentKey)
    return {HistoryKind::AlreadyViewed, prefix,
            Notice{"Verse is currently active on verse board!", "Already Viewed",
                   NoticeIcon::Information},
            std::nullopt};
  // Swaps the halves, so "2:255" gives "255:2", the verse:surah reference order.
  return {HistoryKind::Verse, GetAfter(prefix, ":") + ":" + GetBefore(prefix, ":"), std::nullopt,
          std::nullopt};
}

}  // namespace qalamora
