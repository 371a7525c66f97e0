/*
 * Table-driven tests fix the behaviour of four text-to-number readers. WholeNumber accepts only an
 * optional minus sign followed by digits, and it rejects any value outside its target type.
 * DigitsNumber accepts digits alone and caps an overflow at the long long maximum instead of
 * failing. NumericValue trims spaces and returns only finite doubles. RoundedNumber trims spaces
 * and tabs and rounds to int32_t. Each row pairs an input with the expected optional.
 */
#include "text/number_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace qalamora {
namespace {

// Lets every case table spell a rejected input as kNone, since it converts to each of the optional
// types used below.
constexpr std::nullopt_t kNone = std::nullopt;

TEST(NumberRules, WholeNumberIsExactlyWhatTheProgramWrites) {
  const struct {
    std::string_view text;
    std::optional<int> value;
  } cases[] = {
      {"", kNone},
      {"0", 0},
      {"255", 255},
      {"007", 7},
      {"-5", -5},
      {"+5", kNone},
      {"-", kNone},
      {" 5", kNone},
      {"5 ", kNone},
      {"12x", kNone},
      {"1.0", kNone},
      {"2147483647", 2147483647},
      {"2147483648", kNone},
      {"-2147483648", std::numeric_limits<int>::min()},
  };
  // The text is streamed after a failure so the report names the row. A leading space, a plus sign
  // or a trailing letter each gives kNone. 2147483648 is one past the int maximum and is rejected,
  // while -2147483648 is kept.
  for (const auto& [text, value] : cases) EXPECT_EQ(WholeNumber(text), value) << text;
}

// The template argument sets the range. 9000000000 fits int64_t but not int. 9223372036854775808
// is one past the int64_t maximum. -1 is rejected for unsigned instead of wrapping.
TEST(NumberRules, WholeNumberKeepsToItsType) {
  EXPECT_EQ(WholeNumber<int64_t>("9000000000"), 9000000000);
  EXPECT_EQ(WholeNumber<int64_t>("9223372036854775808"), kNone);
  EXPECT_EQ(WholeNumber<unsigned>("-1"), kNone);
  EXPECT_EQ(WholeNumber<unsigned>("4294967295"), 4294967295u);
}

// Unlike WholeNumber, overflow is not a rejection here. One past the maximum and a 26-digit run
// both read as kLargest, while any non-digit, a sign included, still gives kNone.
TEST(NumberRules, DigitsNumberTakesDigitsOnlyAndCapsLongRuns) {
  constexpr long long kLargest = std::numeric_limits<long long>::max();
  const struct {
    std::string_view text;
    std::optional<long long> value;
  } cases[] = {
      {"", kNone},
      {"0", 0},
      {"0042", 42},
      {"-1", kNone},
      {"+1", kNone},
      {" 1", kNone},
      {"1 ", kNone},
      {"99999x", kNone},
      {"9223372036854775807", kLargest},
      {"9223372036854775808", kLargest},
      {"99999999999999999999999999", kLargest},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(DigitsNumber(text), value) << text;
}

// Spaces around the number are trimmed but a tab is not. 1e999 overflows to infinity and is
// rejected, as are the literal inf and nan, so only finite values come back.
TEST(NumberRules, NumericValueReadsWhatABoxMayHold) {
  const struct {
    std::string_view text;
    std::optional<double> value;
  } cases[] = {
      {"", kNone},     {"   ", kNone},   {"+", kNone},   {"  42  ", 42},
      {"\t42", kNone},  // only spaces, as the reader types them
      {"+8", 8},       {"-2.5", -2.5},   {"1e3", 1000},  {"+ 5", kNone},
      {"12x", kNone},  {"1e999", kNone}, {"inf", kNone}, {"nan", kNone},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(NumericValue(text), value) << text;
}

TEST(NumberRules, RoundedNumberConvertsStoredValues) {
  const struct {
    std::string_view text;
    std::optional<int32_t> value;
  } cases[] = {
      {"12x", kNone},
      {"", kNone},
      {" \t ", kNone},
      {"42", 42},
      {" -5 ", -5},
      {"\t9\t", 9},
      {"2147483647", 2147483647},
      {"2147483648", kNone},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", kNone},
      {"2.5", 2},
      {"3.5", 4},
      {"-0.5", 0},
      {"abc", kNone},
      {"+8", 8},
  };
  // Spaces and tabs are both trimmed here. Halves go to the even neighbour, so 2.5 gives 2, 3.5
  // gives 4 and -0.5 gives 0. The int32_t limits keep -2147483648, while 2147483648 and
  // -2147483649 give kNone.
  for (const auto& [text, value] : cases) EXPECT_EQ(RoundedNumber(text), value) << text;
}

}  // namespace
}  // namespace qalamora
