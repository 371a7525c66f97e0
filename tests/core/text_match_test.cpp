/*
 * Tests for Arabic-aware text matching on Windows-1256 bytes, and for the small string helpers
 * beside it. RemoveVowelMarks strips a fixed set of eight mark bytes. IsSearchMatch compares a
 * query with stored text and lets bare letters match marked ones, while marks typed in the query
 * must be present in the text. Latin letters match regardless of case, Arabic bytes are never
 * case-folded, and the code page converter must round-trip every single byte.
 */
#include "text/text_match.h"

#include <gtest/gtest.h>

#include "text/before_after.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// Arabic test words as Windows-1256 bytes, written in UTF-8 here for reading.
std::string Ar(const char* utf8) { return Utf8ToWindows1256(utf8).value(); }

TEST(TextMatch, RemoveVowelMarksTakesExactlyTheEight) {
  // Removing all eight of these bytes leaves an empty string, so each of them is treated as a
  // mark.
  const std::string all = "\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA";
  EXPECT_EQ(RemoveVowelMarks(all), "");
  // Tatweel (DC), the letters around the marks and bytes next to them stay.
  EXPECT_EQ(RemoveVowelMarks("\xC8\xF3\xDC\xF4\xF7\xF9\xFB"), "\xC8\xDC\xF4\xF7\xF9\xFB");
  EXPECT_EQ(RemoveVowelMarks(Ar("بِسْمِ اللَّهِ")), Ar("بسم الله"));
}

TEST(TextMatch, SearchMatchTable) {
  struct Case {
    const char* name;
    std::string query, stored;
    bool hit;
  };
  // Each case names the rule it checks. Marks in the query must sit on the same letters in the
  // text, but their order on one letter does not matter. Different base letters never match, and
  // an empty query matches anything, even empty text. Text made only of marks normalises to empty,
  // so "x" is not found in it. Accented Latin letters fold case but never fold to their base
  // letter.
  const Case cases[] = {
      {"BareQueryFindsVocalised", Ar("الرحمن"), Ar("بِسْمِ اللَّهِ الرَّحْمَنِ الرَّحِيمِ"), true},
      {"BareQueryFindsBare", Ar("الله"), Ar("بسم الله"), true},
      {"QueryMarksFoundOnTheirLetters", Ar("اللَّه"), Ar("اللَّهِ"), true},
      {"AQueryMarkTheTextLacks", Ar("اللِه"), Ar("اللَّهِ"), false},
      {"AQueryMarkOnBareText", Ar("اللَّه"), Ar("الله"), false},
      {"MarksOnOneLetterInEitherOrder", "\xC7\xE1\xE1\xF3\xF8\xE5", "\xC7\xE1\xE1\xF8\xF3\xE5\xF6",
       true},
      {"AlifFormsStayDistinct", Ar("امن"), Ar("أمن"), false},
      {"TaMarbutaIsNotHa", Ar("رحمه"), Ar("رحمة"), false},
      {"EmptyQueryMatchesEverything", "", Ar("قل"), true},
      {"EmptyQueryMatchesEmptyText", "", "", true},
      {"OnlyMarksNormaliseToEmpty", "x", "\xF3\xF5", false},
      {"LatinIgnoresCase", "mercy", "The MERCIFUL and Mercy", true},
      {"LatinCapitalQuery", "ALLAH", "in the name of allah", true},
      {"FrenchAccentedLetters", "\xE9t\xE9", "Un \xE9T\xE9", true},
      {"AccentsAreNotBaseLetters", "ete", "\xE9t\xE9", false},
      {"OeLigatureCase",
       "\x9C"
       "uvre",
       "\x8C"
       "UVRE",
       true},
  };
  // The case name is streamed into each failure so a broken row can be told apart from the others.
  for (const Case& c : cases) EXPECT_EQ(IsSearchMatch(c.query, c.stored), c.hit) << c.name;
}

TEST(TextMatch, ContainsTextLeavesArabicAlone) {
  // Arabic letters occupy bytes that are Latin capitals in other code pages: no folding between
  // them.
  EXPECT_FALSE(ContainsText("\xE0", "\xC0"));
  // A single letter byte is found as the start of a longer run.
  EXPECT_TRUE(ContainsText("\xC7", "\xC7\xE1"));
}

// Both helpers split at the first separator. When it is missing, GetAfter returns the whole string
// and GetBefore returns empty. A separator at the end gives an empty remainder.
TEST(BeforeAfter, FirstSeparator) {
  EXPECT_EQ(GetAfter("255", ":"), "255");
  EXPECT_EQ(GetBefore("255", ":"), "");
  EXPECT_EQ(GetBefore("255:2:x", ":"), "255");
  EXPECT_EQ(GetAfter("255:2:x", ":"), "2:x");
  EXPECT_EQ(GetAfter("2_", "_"), "");
}

// Conversion to UTF-8 and back must restore each of the 256 bytes. The reverse conversion returns
// nullopt both for a character with no byte in the code page and for malformed UTF-8.
TEST(Windows1256, RoundTripAndRefusal) {
  EXPECT_EQ(Windows1256ToUtf8(Ar("قُلْ هُوَ")), "قُلْ هُوَ");
  EXPECT_EQ(Utf8ToWindows1256("al-Nisa\u2019"), "al-Nisa\x92");
  EXPECT_EQ(Utf8ToWindows1256("\u0670"), std::nullopt) << "superscript alef has no byte";
  EXPECT_EQ(Utf8ToWindows1256("\xFF"), std::nullopt) << "malformed UTF-8";
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1256(Windows1256ToUtf8(one)), one) << b;
  }
}

}  // namespace
}  // namespace qalamora
