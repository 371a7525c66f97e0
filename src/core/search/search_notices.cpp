#include "search/search_notices.h"

#include "text/string_edit.h"
#include "text/windows1256.h"

namespace qalamora {

Notice SearchEndNotice(int64_t count, std::string_view query) {
  return {"Search end with " + std::to_string(count) + " result for '" + std::string(query) + "'.",
          "Search End", NoticeIcon::Information};
}

std::optional<Notice> TranslationQueryProblem(std::string_view trimmedQuery) {
  if (trimmedQuery.empty())
    return Notice{"Your search string is empty.", "Search Empty", NoticeIcon::Information};
  // Characters, not bytes: two Arabic letters are four bytes of UTF-8.
  if (DecodeUtf8(trimmedQuery).size() < 3)
    return Notice{"Search string must more than 3 chars.", "Invalid String",
                  NoticeIcon::Information};
  return std::nullopt;
}

std::optional<Notice> HadithQueryProblem(std::string_view query) {
  if (Trim(query).empty())
    return Notice{"Please enter an arabic search keyword!", "Arabic Keyboard",
                  NoticeIcon::Exclamation};
  // Not trimmed: two letters and a space pass, and the space is searched too.
  if (query.size() < 3)
    return Notice{"The search keyword must be more than 3 latters", "Rejected keywords",
                  NoticeIcon::Information};
  return std::nullopt;
}

}  // namespace qalamora
