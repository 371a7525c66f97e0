/*
 * Builds the history entry for a lookup run, and turns a lookup or search entry back into its
 * query text plus the question to ask before rerunning it and the notice to show afterwards.
 */
#include "lookup/lookup_history.h"

#include "text/before_after.h"
#include "text/string_edit.h"

namespace qalamora {

std::string LookupHistoryEntry(std::string_view query) { return "Lookup - " + std::string(query); }

std::optional<HistoryRerun> HistoryRerunOf(std::string_view entry) {
  const std::string prefix = Trim(GetBefore(entry, "-"));
  if (prefix == "Lookup")
    return HistoryRerun{
        Trim(GetAfter(entry, "-")),
        {"Are you sure to re-lookup this lookup query again?", "Re lookup?", NoticeIcon::Question},
        {"The selected lookup query has been reloaded into lookup result.", "Relookup done",
         NoticeIcon::Information}};
  if (prefix == "Search") {
    // Example "Search - #abc.#x" gives "abc": the text after the first '#' up to the next '#' (or
    // to the end if there is none), with its last character dropped; no '#' gives an empty query.
    const size_t hash = entry.find('#');
    std::string query;
    if (hash != std::string_view::npos) {
      const std::string_view rest = entry.substr(hash + 1);
      query = rest.substr(0, rest.find('#'));
      if (!query.empty()) query.pop_back();
    }
    return HistoryRerun{
        std::move(query),
        {"Are you sure to review the search result again?", "Review Result?", NoticeIcon::Question},
        {"The selected search result has been reloaded into lookup result.", "Review Result",
         NoticeIcon::Information}};
  }
  return std::nullopt;
}

}  // namespace qalamora
