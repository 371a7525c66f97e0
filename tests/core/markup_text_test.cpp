/*
 * Checks two HTML text helpers: finding the closing tags a fragment still needs, and turning
 * non-ASCII UTF-8 into numeric character references.
 */
#include <gtest/gtest.h>

#include "text/character_references.h"
#include "text/markup_closing.h"

namespace qalamora {
namespace {

// Only text-level tags count, closed in lower case and innermost first, so <B><FONT><i> needs
// </i></font></b>; an end tag removes only a tag that is open.
TEST(ClosingTags, WhatAFragmentLeavesOpenInnermostFirst) {
  struct Row {
    const char* html;
    const char* closing;
  };
  const Row rows[] = {
      {"plain", ""},
      {"<font color='teal'>a</font>", ""},
      {"<font color='teal'>a</font><BR><font color='olive'>note</p>", "</font>"},
      {"<B><FONT color=red><i>x", "</i></font></b>"},
      {"</font><font color='green'>body", "</font>"},  // a stray end tag closes nothing
      {"<span dir=ltr><p>t</p></span><b>", "</b>"},
      {"<br><hr size=1><p>t", ""},  // not text-level
      {"<bold>x", ""},
      {"<font color=a><font color=b>x</font>", "</font>"},
      {"<b", ""},  // cut short: no tag
  };
  for (const Row& row : rows) EXPECT_EQ(ClosingTags(row.html), row.closing) << row.html;
}

// ASCII, markup included, passes through unchanged; each multi-byte sequence becomes one decimal
// reference and a bad byte one replacement reference.
TEST(CharacterReferences, BeyondAsciiOnly) {
  EXPECT_EQ(Utf8ToCharacterReferences("<p dir=ltr>a</p>"), "<p dir=ltr>a</p>");
  EXPECT_EQ(Utf8ToCharacterReferences("\xD0\x90\xE4\xB8\xBB\xF0\x9F\x98\x80"),
            "&#1040;&#20027;&#128512;");
  EXPECT_EQ(Utf8ToCharacterReferences("a\xFFz"), "a&#65533;z");
}

}  // namespace
}  // namespace qalamora
