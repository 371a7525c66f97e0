/*
 * Checks the splitting helpers: Split and SplitViews must give the same pieces, keeping every
 * empty piece and matching a separator of several characters only when it occurs whole, while
 * NonEmptyPieces gives the same split with the empty pieces dropped.
 */
#include "text/string_edit.h"

#include <gtest/gtest.h>

namespace qalamora {
namespace {

TEST(StringEdit, SplitKeepsEmptyPiecesAndTakesLongSeparators) {
  using Pieces = std::vector<std::string>;
  const struct {
    std::string_view text, separator;
    Pieces pieces;
  } cases[] = {
      {"a,,b", ",", {"a", "", "b"}},
      {"1_3,1_4,", ",", {"1_3", "1_4", ""}},  // a saved key list ends with ","
      {"", ",", {""}},
      {"no separator", "@", {"no separator"}},
      {"###chain###body###", "###", {"", "chain", "body", ""}},
      {"a##b", "###", {"a##b"}},
  };
  // The views are copied into strings so one expected list checks both functions; for example,
  // "a##b" split on "###" stays one piece because the separator never occurs complete.
  for (const auto& c : cases) {
    EXPECT_EQ(Split(c.text, c.separator), c.pieces) << c.text;
    const std::vector<std::string_view> views = SplitViews(c.text, c.separator);
    EXPECT_EQ(Pieces(views.begin(), views.end()), c.pieces) << c.text;
  }
}

TEST(StringEdit, NonEmptyPiecesDropsEmptyOnes) {
  using Views = std::vector<std::string_view>;
  const struct {
    std::string_view text, separator;
    Views pieces;
  } cases[] = {
      {"", ",", {}},
      {",,", ",", {}},
      {"2_255", ",", {"2_255"}},
      {",1_3,,1_4,", ",", {"1_3", "1_4"}},
      {"  two  words ", " ", {"two", "words"}},
  };
  // A run of blanks between, before or after words gives empty pieces, and all of them are dropped
  // here.
  for (const auto& c : cases) EXPECT_EQ(NonEmptyPieces(c.text, c.separator), c.pieces) << c.text;
}

}  // namespace
}  // namespace qalamora
