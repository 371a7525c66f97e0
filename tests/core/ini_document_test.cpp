/*
 * Pins down how IniDocument reads, lists and edits INI text. value(section, key) returns nullopt
 * for a key it cannot find. keys() and sections() list names as they are spelled in the file. set,
 * removeKey, removeSection and append change the held bytes in place and return whether anything
 * changed. The edit cases compare the whole of bytes() with the expected text. Each parameterized
 * case is named through its name field, so a failure reports which rule broke.
 */
#include "storage/ini_document.h"

#include <gtest/gtest.h>

namespace qalamora {
namespace {

using namespace std::string_view_literals;

// One read case. The file text and the requested section and key go in, and nullopt means the key
// must be reported absent. file is a string_view so that cases built with the sv literal can carry
// an embedded NUL.
struct ReadCase {
  const char* name;
  std::string_view file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, Value) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(IniDocument(std::string(c.file)).value(c.section, c.key), c.expected);
}

// Section and key names fold case only for ASCII letters, and inner spaces must match exactly. In
// ManyKeysUseIndex, i=9 and I=10 are one key, so the first value, 9, wins. A NUL ends the value
// before trimming and unquoting, so 'ab' followed by a NUL reads as ab, and later lines are still
// parsed. In FirstDuplicateSectionWins, j sits only in the second [S], and lookups see just the
// first matching section, so j is absent.
INSTANTIATE_TEST_SUITE_P(
    Platform, IniRead,
    ::testing::Values(
        ReadCase{"CaseInsensitiveAscii", "[Sec]\r\nKey=v\r\n", "sEC", "kEY", "v"},
        ReadCase{"NonAsciiBytesMustMatch", "[\xC7\xE1]\r\nk=v\r\n", "\xC7\xE1", "k", "v"},
        ReadCase{"NonAsciiNotFolded", "[\xE0]\r\nk=v\r\n", "\xC0", "k", std::nullopt},
        ReadCase{"RequestedNamesTrimmed", "[s]\r\nk=v\r\n", "  s\t", " k ", "v"},
        ReadCase{"InnerSpacesMustMatch", "[a b]\r\nk=v\r\n", "a  b", "k", std::nullopt},
        ReadCase{"HeaderToLastBracket", "[a]b] junk\r\nk=v\r\n", "a]b", "k", "v"},
        ReadCase{"HeaderTrimmed", "  [  s  ]  \r\nk=v\r\n", "s", "k", "v"},
        ReadCase{"OpenBracketWithoutCloseIsNotHeader", "[s]\r\n[t\r\nk=v\r\n", "s", "k", "v"},
        ReadCase{"KeysBeforeFirstHeader", "k=top\r\n[s]\r\nk=v\r\n", "", "k", "top"},
        ReadCase{"ValueTrimmedOfBlanks", "[s]\r\nk = \t\v\fv w \f\r\n", "s", "k", "v w"},
        ReadCase{"NbspNotTrimmed", "[s]\r\nk=\xA0v\xA0\r\n", "s", "k", "\xA0v\xA0"},
        ReadCase{"SemicolonAndHashInValue", "[s]\r\nk=a;b#c\r\n", "s", "k", "a;b#c"},
        ReadCase{"DoubleQuotesRemoved", "[s]\r\nk= \"a b\" \r\n", "s", "k", "a b"},
        ReadCase{"SingleQuotesRemoved", "[s]\r\nk='x'\r\n", "s", "k", "x"},
        ReadCase{"OnlyOnePairRemoved", "[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\""},
        ReadCase{"MixedQuotesStay", "[s]\r\nk=\"x'\r\n", "s", "k", "\"x'"},
        ReadCase{"LoneQuoteStays", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        ReadCase{"EmptyValueIsEmpty", "[s]\r\nk=\r\n", "s", "k", ""},
        ReadCase{"ValueEndsAtNul", "[s]\r\nk=ab\0cd\r\nj=w\r\n"sv, "s", "k", "ab"},
        ReadCase{"NulCutBeforeBlanksAndQuotes", "[s]\r\nk='ab' \0x'\r\n"sv, "s", "k", "ab"},
        ReadCase{"KeyAfterNulLineStillRead", "[s]\r\nk=ab\0cd\r\nj=w\r\n"sv, "s", "j", "w"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[s]\r\nk\r\n", "s", "k", std::nullopt},
        ReadCase{"CommentIsNoKey", "[s]\r\n;k=v\r\n", "s", ";k", std::nullopt},
        ReadCase{"FirstDuplicateSectionWins", "[s]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n", "s", "j",
                 std::nullopt},
        ReadCase{"FirstDuplicateKeyWins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
        ReadCase{"LfEndings", "[s]\nk=v\nj=w", "s", "j", "w"},
        ReadCase{"LoneCrEndings", "[s]\rk=v\rj=w\r", "s", "k", "v"},
        ReadCase{"EqualsInValue", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        ReadCase{"ManyKeysUseIndex",
                 "[s]\r\na=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nf=6\r\ng=7\r\nh=8\r\ni=9\r\nI=10\r\n",
                 "s", "I", "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// keys() keeps each key's written spelling and skips comment lines and lines without '='. It reads
// only the first section that matches case-insensitively, so z under [ONE] is not listed.
// sections() lists every header, including case variants of the same name. An empty section and a
// missing one both give an empty list.
TEST(IniLists, KeysAndSectionsKeepSpellingOrderAndDuplicates) {
  const IniDocument doc(
      "top=1\r\n[One]\r\nB=1\r\n;c=3\r\nnokey\r\na=2\r\nb=3\r\n[two]\r\n[ONE]\r\nz=1\r\n");
  EXPECT_EQ(doc.keys("one"), (std::vector<std::string>{"B", "a", "b"}));
  EXPECT_EQ(doc.sections(), (std::vector<std::string>{"One", "two", "ONE"}));
  EXPECT_TRUE(doc.keys("two").empty());
  EXPECT_TRUE(doc.keys("missing").empty());
}

// One edit case. edit runs on a document built from before and returns whether it changed
// anything; after is the exact text expected from bytes().
struct EditCase {
  const char* name;
  const char* before;
  std::function<bool(IniDocument&)> edit;
  const char* after;
  bool changed;
};

class IniEdit : public ::testing::TestWithParam<EditCase> {};

// The whole byte string is compared, so any line ending, comment or blank line lost elsewhere in
// the file fails the case.
TEST_P(IniEdit, KeepsEveryOtherByte) {
  const EditCase& c = GetParam();
  IniDocument doc(c.before);
  EXPECT_EQ(c.edit(doc), c.changed);
  EXPECT_EQ(doc.bytes(), c.after);
}

// set rewrites a found line as name=value, keeping the file's spelling of the name and dropping
// the padding. A new key goes after the last key line of the first matching section, ahead of any
// blank lines; a new section goes at the end. New lines use the file's own line ending, CRLF for
// an empty file. CR and LF in a value become spaces. A bare key line of the same section is
// rewritten in place. removeSection drops the header and every line up to the next header.
INSTANTIATE_TEST_SUITE_P(
    Platform, IniEdit,
    ::testing::Values(
        EditCase{"ReplaceKeepsKeySpellingAndComments",
                 "; c\r\n[S]\r\n  Key = old  \r\n\r\n[t]\r\nx=1",
                 [](IniDocument& d) { return d.set("s", "KEY", "new"); },
                 "; c\r\n[S]\r\nKey=new\r\n\r\n[t]\r\nx=1", true},
        EditCase{"SameValueChangesNothing", "[s]\nk=v\n",
                 [](IniDocument& d) { return d.set("s", "k", "v"); }, "[s]\nk=v\n", false},
        EditCase{"NewKeyAfterLastKeyLine", "[s]\na=1\n;note\nb=2\n\n[t]\n",
                 [](IniDocument& d) { return d.set("s", "c", "3"); },
                 "[s]\na=1\n;note\nb=2\nc=3\n\n[t]\n", true},
        EditCase{"NewKeyInEmptySectionAfterHeader", "[s]\n\n[t]\n",
                 [](IniDocument& d) { return d.set("s", "k", "v"); }, "[s]\nk=v\n\n[t]\n", true},
        EditCase{"NewKeyGoesToFirstDuplicateSection", "[s]\na=1\n[s]\nb=2\n",
                 [](IniDocument& d) { return d.set("S", "c", "3"); }, "[s]\na=1\nc=3\n[s]\nb=2\n",
                 true},
        EditCase{"NewKeyAfterUnterminatedLastLine", "[s]\r\na=1",
                 [](IniDocument& d) { return d.set("s", "b", "2"); }, "[s]\r\na=1\r\nb=2\r\n",
                 true},
        EditCase{"NewSectionAtEnd", "[s]\na=1", [](IniDocument& d) { return d.set("t", "k", "v"); },
                 "[s]\na=1\n[t]\nk=v\n", true},
        EditCase{"NewFileUsesCrLf", "", [](IniDocument& d) { return d.set("s", "k", "v"); },
                 "[s]\r\nk=v\r\n", true},
        EditCase{"LoneCrFileKeepsCr", "[s]\ra=1\r",
                 [](IniDocument& d) { return d.set("s", "b", "2"); }, "[s]\ra=1\rb=2\r", true},
        EditCase{"NewlinesInValueCannotForgeLines", "[s]\r\n",
                 [](IniDocument& d) { return d.set("s", "k", "a\r\n[x]\nb"); },
                 "[s]\r\nk=a  [x] b\r\n", true},
        EditCase{"BareKeyLineTakesTheWriteInPlace", "[s]\r\na=1\r\n  K \r\nb=2\r\n",
                 [](IniDocument& d) { return d.set("s", "k", "v"); },
                 "[s]\r\na=1\r\nK=v\r\nb=2\r\n", true},
        EditCase{"BareKeyOfAnotherSectionStays", "[s]\r\nk\r\n[t]\r\n",
                 [](IniDocument& d) { return d.set("t", "k", "v"); }, "[s]\r\nk\r\n[t]\r\nk=v\r\n",
                 true},
        EditCase{"DeleteFirstDuplicateKey", "[s]\r\nk=1\r\nk=2\r\n",
                 [](IniDocument& d) { return d.removeKey("s", "K"); }, "[s]\r\nk=2\r\n", true},
        EditCase{"DeleteLastKeyLeavesHeader", "[s]\r\nk=1\r\n[t]\r\n",
                 [](IniDocument& d) { return d.removeKey("s", "k"); }, "[s]\r\n[t]\r\n", true},
        EditCase{"DeleteMissingKeyChangesNothing", "[s]\r\nk=1\r\n",
                 [](IniDocument& d) { return d.removeKey("s", "x") || d.removeKey("x", "k"); },
                 "[s]\r\nk=1\r\n", false},
        EditCase{"DeleteSectionWithItsLines",
                 "[a]\r\nk=1\r\n;c\r\n\r\n[b]\r\nk=2\r\n[a]\r\nk=3\r\n",
                 [](IniDocument& d) { return d.removeSection("A"); },
                 "[b]\r\nk=2\r\n[a]\r\nk=3\r\n", true},
        EditCase{"DeleteMissingSectionChangesNothing", "[a]\r\n",
                 [](IniDocument& d) { return d.removeSection("b"); }, "[a]\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads with the names in another case see each of the twenty sets at once. After k7 is removed,
// k8 still reads 64, so later keys stay findable once a line is gone.
TEST(IniEdits, ReadsSeeTheirOwnWrites) {
  IniDocument doc("[s]\r\n");
  for (int i = 0; i < 20; ++i) doc.set("s", "k" + std::to_string(i), std::to_string(i * i));
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(doc.value("s", "K" + std::to_string(i)), std::to_string(i * i));
  doc.removeKey("s", "k7");
  EXPECT_EQ(doc.value("s", "k7"), std::nullopt);
  EXPECT_EQ(doc.value("s", "k8"), "64");
}

// append must leave exactly the bytes that one set per entry would. This holds for an empty start,
// for LF text with comments and keyless sections, and for CRLF text. The entries add to the
// section "new" twice, name [a] as "A", and use the empty name for keys before the first header.
TEST(IniEdits, AppendPlacesKeysAsTheSameRunOfSetsWould) {
  const std::vector<IniEntry> entries = {{"b", "k2", "v2"},
                                         {"new", "n1", "x"},
                                         {"A", "k3", "v3"},
                                         {"new", "n2", "y"},
                                         {"", "top", "t"}};
  for (const char* start :
       {"", "top1=1\n[a]\nk1=1\n; note\n\n[b]\n[c]\nz=0", "[a]\r\nk1=1\r\n[b]\r\n"}) {
    // Labels each failure with the starting text.
    SCOPED_TRACE(start);
    IniDocument bulk{std::string(start)}, oneByOne{std::string(start)};
    ASSERT_TRUE(bulk.append(entries));
    for (const IniEntry& e : entries) oneByOne.set(e.section, e.key, e.value);
    EXPECT_EQ(bulk.bytes(), oneByOne.bytes());
  }
}

}  // namespace
}  // namespace qalamora
