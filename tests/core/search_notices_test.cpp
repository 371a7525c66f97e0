#include "search/search_notices.h"

#include <gtest/gtest.h>

#include "text/string_edit.h"

namespace qalamora {
namespace {

TEST(SearchNotices, QueryChecksOfTheTwoWindows) {
  struct Row {
    std::string query;
    std::string translation, hadith;  // the refusal's text; empty when accepted
  };
  const std::string empty = "Your search string is empty.",
                    shortText = "Search string must more than 3 chars.",
                    noKeyword = "Please enter an arabic search keyword!",
                    shortKeyword = "The search keyword must be more than 3 latters";
  // The translation window trims before it checks; the hadith window checks as typed.
  const std::vector<Row> rows = {
      {"", empty, noKeyword},    {"ab", shortText, shortKeyword}, {"abc", "", ""},
      {"ab ", shortText, ""},  // refused once trimmed; searched with its space
      {"   ", empty, noKeyword},
  };
  for (const Row& row : rows) {
    const auto translation = TranslationQueryProblem(Trim(row.query));
    const auto hadith = HadithQueryProblem(row.query);
    EXPECT_EQ(translation ? translation->text : "", row.translation) << "'" << row.query << "'";
    EXPECT_EQ(hadith ? hadith->text : "", row.hadith) << "'" << row.query << "'";
  }
}

TEST(SearchNotices, ClosingMessageCountsPastSixteenBits) {
  EXPECT_EQ(SearchEndNotice(40000, "\xC7\xE1"),
            (Notice{"Search end with 40000 result for '\xC7\xE1'.", "Search End",
                    NoticeIcon::Information}));
}

}  // namespace
}  // namespace qalamora
