/*
 * CleanTanzilVerse turns a decoded verse into text Windows-1256 can hold and tallies each change
 * in TanzilCleaning, which DescribeCleaning words for the build notes. It drops the superscript
 * alef and a tatweel that only carries one, and it drops pause signs together with their space.
 * No-break spaces become plain spaces and runs of spaces merge, while vowel marks and a bare
 * tatweel stay.
 */
#include "texts/tanzil_text.h"

#include <gtest/gtest.h>

#include "text/windows1256.h"

namespace qalamora::data {
namespace {

struct Case {
  const char* name;
  const char* in;
  const char* out;
};

TEST(CleanTanzilVerse, RemovesWhatWindows1256CannotHoldAndNothingElse) {
  const Case cases[] = {
      {"superscript alef after dhal", "ذٰلِكَ", "ذلِكَ"},
      {"tatweel that carries the superscript alef", "الرَّحمـٰنِ", "الرَّحمنِ"},
      {"tatweel on its own stays", "كـتاب", "كـتاب"},
      {"pause sign between words leaves one space", "رَيبَ ۛ فيهِ", "رَيبَ فيهِ"},
      {"no-break space before a sign", "مُبينٌ\u00A0ۖ وَ", "مُبينٌ وَ"},
      {"no-break space between words", "يا\u00A0أَيُّهَا", "يا أَيُّهَا"},
      {"sign at the end is trimmed with its space", "عَليمٌ ۚ", "عَليمٌ"},
      {"vowel marks, shadda and tanween stay", "اللَّهُ هُدًى", "اللَّهُ هُدًى"},
      {"runs of spaces collapse", "بِسمِ   اللَّهِ", "بِسمِ اللَّهِ"},
  };
  for (const auto& c : cases) {
    TanzilCleaning counts;
    // The text goes through DecodeUtf8, then CleanTanzilVerse, then EncodeUtf8; each case gets
    // fresh counts.
    EXPECT_EQ(EncodeUtf8(CleanTanzilVerse(DecodeUtf8(c.in), counts)), c.out) << c.name;
  }
}

TEST(CleanTanzilVerse, CountsWhatItRemoved) {
  TanzilCleaning counts;
  CleanTanzilVerse(DecodeUtf8("الرَّحمـٰنِ ذٰلِكَ ۖ يا\u00A0قَومِ"), counts);
  // Of the two tatweels only one carries a superscript alef, so one is counted; "ۖ" is the one
  // sign, and one no-break space is counted.
  EXPECT_EQ(counts.superscriptAlef, 2);
  EXPECT_EQ(counts.tatweel, 1);
  EXPECT_EQ(counts.signs, 1);
  EXPECT_EQ(counts.noBreakSpaces, 1);
  const std::string text = DescribeCleaning(counts);
  EXPECT_NE(text.find("superscript alef U+0670 left out (2)"), std::string::npos) << text;
  EXPECT_NE(text.find("no-break spaces written as spaces (1)"), std::string::npos) << text;
}

}  // namespace
}  // namespace qalamora::data
