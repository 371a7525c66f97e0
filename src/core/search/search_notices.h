#pragma once
// The messages of the search windows, and the checks the translation and
// hadith search windows make on a query before they search.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

inline const Notice kStopSearchQuestion{"Are you sure to stop search?", "Stop Search",
                                        NoticeIcon::Question};
inline const Notice kSearchEndedByUser{"Search ended by user.", "Terminated",
                                       NoticeIcon::Information};
inline const Notice kStopBeforeExit{"Please stop the current search before you exit!",
                                    "Stop Search", NoticeIcon::Exclamation};
inline const Notice kTranslationNoResult{"You search returned no result.", "No Result",
                                         NoticeIcon::Information};
inline const Notice kConvertAsLookupQuestion{
    "Are you sure to convert the search result as a lookup query for easier navigation?",
    "Convert as Lookup", NoticeIcon::Question};

// "Search end with " + count + " result for '" + query + "'."
Notice SearchEndNotice(int64_t count, std::string_view query);

// The translation search's query box, trimmed, in UTF-8: empty, or shorter
// than 3 characters.
std::optional<Notice> TranslationQueryProblem(std::string_view trimmedQuery);
// The hadith search's query as typed: empty once trimmed, or shorter than 3.
std::optional<Notice> HadithQueryProblem(std::string_view query);

}  // namespace qalamora
