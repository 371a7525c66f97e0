/*
 * Checks HighlightWordIgnoringMarks, which highlights a bare word in text that carries vowel
 * marks. Each expected value is built with the plain HighlightWord rather than spelled out, so a
 * row only fixes which stretch of the text gets highlighted.
 */
#include "quran/vowelled_highlight.h"

#include <gtest/gtest.h>

#include "quran/page_skeleton.h"

namespace qalamora {
namespace {

// Highlights the whole text, marks included, as the plain highlight would.
std::string Marked(const std::string& text) { return HighlightWord(text, text); }

// Letters alif (C7), ba (C8), lam (E1), ha (E5); marks fatha (F3), damma (F5),
// kasra (F6), shadda (F8), sukun (FA).
TEST(HighlightWordIgnoringMarks, FindsBareWordsInMarkedText) {
  // Where a mark-aware match is expected, the highlighted stretch runs from the word's first
  // letter through any marks after its last letter.
  const struct {
    const char* name;
    std::string text, word, expected;
  } rows[] = {
      {"unmarked text: as the plain highlight", "\xC7\xE1\xE1\xE5 \xC8\xE1", "\xE1\xE1",
       HighlightWord("\xC7\xE1\xE1\xE5 \xC8\xE1", "\xE1\xE1")},
      {"marks inside the word are taken in", "\xC7\xE1\xE1\xF8\xF3\xE5", "\xC7\xE1\xE1\xE5",
       Marked("\xC7\xE1\xE1\xF8\xF3\xE5")},
      {"and the marks after its last letter", "\xC8\xF6\xE1\xF3 \xC8\xE1", "\xC8\xE1",
       Marked("\xC8\xF6\xE1\xF3") + " " + Marked("\xC8\xE1")},
      {"a mark before the word stays outside", "\xF3\xC8\xE1", "\xC8\xE1",
       "\xF3" + Marked("\xC8\xE1")},
      {"a word with its own mark matches only that mark", "\xC8\xF3\xE1 \xC8\xF5\xE1",
       "\xC8\xF3\xE1", Marked("\xC8\xF3\xE1") + " \xC8\xF5\xE1"},
      {"a letter between breaks the match", "\xC8\xC7\xE1", "\xC8\xE1", "\xC8\xC7\xE1"},
      {"the word cut off by the end", "\xC7\xC8\xF3", "\xC8\xE1", "\xC7\xC8\xF3"},
      {"no word: the text as it is", "\xC8\xF3\xE1", "", "\xC8\xF3\xE1"},
  };
  // Each row's name is printed when its result differs.
  for (const auto& row : rows)
    EXPECT_EQ(HighlightWordIgnoringMarks(row.text, row.word), row.expected) << row.name;
}

}  // namespace
}  // namespace qalamora
