/*
 * Tests how PreparePageText turns verse text into a page entry under four option sets: exact
 * Windows-1256, Windows-1256 with numeric references for letters it lacks, the same plus Farsi yeh
 * reshaping, and UTF-8. It also checks how PageTextChanges counts what was altered and how
 * DescribeChanges words it. Entry decodes the result back to UTF-8 so that the expectations stay
 * readable, and IsValidUtf8 is tested for strict decoding.
 */
#include "pages/page_text.h"

#include <gtest/gtest.h>

#include "text/windows1256.h"

namespace qalamora::data {
namespace {

constexpr PageTextOptions kExact{TextEncoding::kWindows1256, false};
constexpr PageTextOptions kReferences{TextEncoding::kWindows1256WithReferences, false};
// The second field turns on the Farsi yeh reshaping: the last check of FarsiYehTakesTheShapeItHas
// gets a numeric reference instead when it is false.
constexpr PageTextOptions kPersoArabic{TextEncoding::kWindows1256WithReferences, true};
constexpr PageTextOptions kUtf8{TextEncoding::kUtf8, false};

// The entry as UTF-8, for readable expectations; "<none>" when refused.
std::string Entry(std::string_view text, const PageTextOptions& options) {
  // The counts are thrown away here; ChangesAreCountedForTheNotes checks them.
  PageTextChanges changes;
  const auto bytes = PreparePageText(text, options, changes);
  if (!bytes) return "<none>";
  // A Windows-1256 result is converted back to UTF-8; a UTF-8 result is compared as it is.
  return options.encoding == TextEncoding::kUtf8 ? *bytes : Windows1256ToUtf8(*bytes);
}

TEST(PreparePageText, EncodingDecisions) {
  struct Case {
    const char* name;
    const char* text;
    PageTextOptions options;
    const char* entry;
  } cases[] = {
      {"English fits exactly", "Lord of the worlds -", kExact, "Lord of the worlds -"},
      {"French accents fit exactly", "Maître du Jour de la rétribution.", kExact,
       "Maître du Jour de la rétribution."},
      {"a missing letter refuses the exact encoding", "Alif Lām Mīm", kExact, "<none>"},
      {"missing letters as references", "Alif Lām Mīm", kReferences, "Alif L&#257;m M&#299;m"},
      {"UTF-8 keeps every letter", "Алиф. Лам. Мим", kUtf8, "Алиф. Лам. Мим"},
      {"slash and backslash survive the entry reader", "a/b\\c", kExact, "a&#47;b&#92;c"},
      {"markup characters are text", "1 < 2 & 3 > 2", kExact, "1 &lt; 2 &amp; 3 &gt; 2"},
      {"slash in a UTF-8 text", "kıyamet/ceza", kUtf8, "kıyamet&#47;ceza"},
      {"a quoted verse keeps its opening quote", "\"Peace be upon you.\"", kExact,
       "&#34;Peace be upon you.\""},
      {"single quotes too", "'a'", kExact, "&#39;a'"},
      {"one quote alone is left as it is", "\"Peace", kExact, "\"Peace"},
      {"C1 controls are the Windows-1252 punctuation", "gli \u0091Âd\u0085", kReferences,
       "gli \u2018&#194;d\u2026"},
      {"tabs and runs of blanks become one space", " a\t\tb  c ", kExact, "a b c"},
  };
  // Note the quote cases: in a pair only the opening quote becomes a reference, and a lone quote
  // stays. Slash and backslash always become references, even in UTF-8, and blanks are trimmed and
  // merged into one space.
  for (const auto& c : cases) EXPECT_EQ(Entry(c.text, c.options), c.entry) << c.name;
}

TEST(PreparePageText, FarsiYehTakesTheShapeItHas) {
  struct Case {
    const char* name;
    const char* text;
    const char* entry;
  } cases[] = {
      {"ends a word", "کی", "کى"},
      {"joins the next letter", "نہیں", "نہيں"},
      {"before a mark and a letter", "یِک", "يِک"},
      {"before zero-width non-joiner", "می\u200Cپرستیم", "مى\u200Cپرستيم"},
      {"before a hamza, which joins nothing", "یء", "ىء"},
      {"at the end of the text", "ی", "ى"},
  };
  for (const auto& c : cases) EXPECT_EQ(Entry(c.text, kPersoArabic), c.entry) << c.name;
  EXPECT_EQ(Entry("کی", kReferences), "ک&#1740;") << "left alone without the option";
}

TEST(PreparePageText, ChangesAreCountedForTheNotes) {
  PageTextChanges changes;
  // One changes object gathers the counts of all four verses; each verse sets off one kind of
  // change.
  for (const char* verse : {"Lām/Mīm", "\"x\"", "نہیں", "a\tb"})
    ASSERT_TRUE(PreparePageText(verse, kPersoArabic, changes));
  // References are counted per code point, here once each for ā and ī.
  EXPECT_EQ(changes.references.at(0x0101), 1);
  EXPECT_EQ(changes.references.at(0x012B), 1);
  EXPECT_EQ(changes.slashes, 1);
  EXPECT_EQ(changes.quotePairs, 1);
  EXPECT_EQ(changes.farsiYeh, 1);
  EXPECT_EQ(changes.blanks, 1);
  const std::string notes = DescribeChanges(changes);
  for (const char* part : {"U+0101 x1", "U+012B x1", "&#47;", "Farsi yeh", "(1 verses)"})
    EXPECT_NE(notes.find(part), std::string::npos) << part << " in " << notes;
  // With nothing counted the notes are just "none".
  EXPECT_EQ(DescribeChanges(PageTextChanges{}), "none");
}

TEST(IsValidUtf8, StrictDecoding) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("مَرحَبا Ā 中 😀"));
  for (const char* bad :
       {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFFz", "\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << testing::PrintToString(std::string(bad));
}

}  // namespace
}  // namespace qalamora::data
