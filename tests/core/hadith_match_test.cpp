/*
 * Checks search highlighting. HighlightHadithMatch wraps each hit in the Mark markup, but only
 * inside the part chosen in the match and never inside tags. BuildHadithSearchedPage runs the
 * hadith text through whatever highlighter it is given before it builds the page.
 */
#include "search/hadith_match.h"

#include <gtest/gtest.h>

#include "hadith/hadith_page.h"
#include "support/hadith_fixture.h"
#include "support/search_fixture.h"

namespace qalamora {
namespace {

// Exact markup expected around a hit. The hit keeps the text's own case, so query "ab" marks "AB".
std::string Mark(const std::string& found) {
  return "<span style='background-color: #FFCCFF'><font color='blue'><u>" + found +
         "</u></font></span>";
}

// A hit is highlighted where the search matched it: in the part searched, any
// letter case, a bare query across the marks of vowelled text, and never
// inside markup.
TEST(HadithMatch, HighlightsWhatTheSearchMatched) {
  // The sample holds all three markers, vowelled Arabic, and a notes span whose tag name "span"
  // also appears as a word, so only the word may be marked.
  const std::string text = "#SANAD#chain AB#MATAN#body AB " + test::kBismillahVowelled +
                           "#NOTAS#<span dir=ltr>note AB span</span>";
  // Sanad covers the chain and the notes, and Matan only the body. The bare three-letter query
  // marks the first six bytes of the vowelled text. An empty query returns the text unchanged.
  const struct {
    HadithPart part;
    std::string utf8Query, highlighted;
  } rows[] = {
      {HadithPart::Entire, "AB",
       "#SANAD#chain " + Mark("AB") + "#MATAN#body " + Mark("AB") + " " + test::kBismillahVowelled +
           "#NOTAS#<span dir=ltr>note " + Mark("AB") + " span</span>"},
      {HadithPart::Matan, "ab",
       "#SANAD#chain AB#MATAN#body " + Mark("AB") + " " + test::kBismillahVowelled +
           "#NOTAS#<span dir=ltr>note AB span</span>"},
      {HadithPart::Sanad, "AB",
       "#SANAD#chain " + Mark("AB") + "#MATAN#body AB " + test::kBismillahVowelled +
           "#NOTAS#<span dir=ltr>note " + Mark("AB") + " span</span>"},
      {HadithPart::Entire, "span",
       "#SANAD#chain AB#MATAN#body AB " + test::kBismillahVowelled +
           "#NOTAS#<span dir=ltr>note AB " + Mark("span") + "</span>"},
      {HadithPart::Matan, "\u0628\u0633\u0645",
       "#SANAD#chain AB#MATAN#body AB " + Mark(test::kBismillahVowelled.substr(0, 6)) +
           test::kBismillahVowelled.substr(6) + "#NOTAS#<span dir=ltr>note AB span</span>"},
      {HadithPart::Entire, "", text},
  };
  for (const auto& row : rows)
    EXPECT_EQ(HighlightHadithMatch(text, {row.utf8Query, row.part}), row.highlighted)
        << row.utf8Query << " in part " << int(row.part);
}

TEST(HadithMatch, TheViewerPageNamesTheHadithAndHighlights) {
  test::HadithFolder data;
  EXPECT_EQ(DetailedHadithCaption(data.folder, "1_3"),
            "Detailed Hadith Search: Book One Title, Hadith No. 12");
  // Query "BODY" on the body part. The page shows lower-case "body" inside the mark, with the
  // title naming the hadith by printed number.
  const HadithMatch match{"BODY", HadithPart::Matan};
  const HadithPage page = BuildHadithSearchedPage(
      data.folder, "1_3",
      [&match](std::string_view text) { return HighlightHadithMatch(text, match); });
  EXPECT_NE(page.html.find("<title>Book One Title, Hadith No. 12</title>"), std::string::npos);
  EXPECT_NE(page.html.find("<p>12 - <font color='teal'>chain</font><br><BR><font color='green'>" +
                           Mark("body") + "</font><BR><BR><font color='olive'>note</p>"),
            std::string::npos)
      << page.html;
}

}  // namespace
}  // namespace qalamora
