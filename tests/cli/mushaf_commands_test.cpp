/*
 * Runs the mushaf commands through cli::Run on a folder holding the mushaf fixture, and checks the
 * output against the layout returned by test::EvenMushafLayout. The mushaf command prints the
 * verse keys of a page, mushaf locate prints the page of a verse given as verse:surah, and page
 * mushaf renders that page as HTML. Refusals must exit with status 1, print nothing on standard
 * output, and put the program prefix and the reason on standard error. A folder without the
 * fixture stands in for missing or damaged data.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli_commands.h"
#include "mushaf/mushaf_layout.h"
#include "quran/verse_ordinal.h"
#include "support/mushaf_fixture.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

struct Result {
  int status;
  std::string out, err;
};

// Each call gets its own streams, so the checks see only that run's output.
Result Cli(const test::TempFolder& dir, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = cli::Run(dir.root(), args, out, err);
  return {status, out.str(), err.str()};
}

// Builds the expected listing: one surah_verse key per line for each ordinal in [first, end).
std::string KeysOf(int first, int end) {
  std::string keys;
  for (int o = first; o < end; ++o)
    keys += std::to_string(VerseAtOrdinal(o).surah) + "_" +
            std::to_string(VerseAtOrdinal(o).verse) + "\n";
  return keys;
}

TEST(CliMushaf, PageVersesLocateAndHtml) {
  test::TempFolder dir;
  test::WriteMushafFixture(dir);
  const MushafLayout layout = test::EvenMushafLayout();
  EXPECT_EQ(Cli(dir, {"mushaf", "42"}).out, KeysOf(layout.FirstOf(42), layout.EndOf(42)));
  // The last page runs to ordinal 6236, the number of verses, so the end of the range is given
  // directly.
  EXPECT_EQ(Cli(dir, {"mushaf", "604"}).out, KeysOf(layout.FirstOf(604), 6236));
  // VerseOrdinal(2, 255) finds the page that locate must report for 255:2.
  const int page = layout.PageOf(VerseOrdinal(2, 255));
  EXPECT_EQ(Cli(dir, {"mushaf", "locate", "255:2"}).out, std::to_string(page) + "\n");
  const Result html = Cli(dir, {"page", "mushaf", "42"});
  EXPECT_EQ(html.status, 0);
  // rfind from position 0 can only match at the start, so this checks the page begins with the
  // doctype.
  EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.out.find("id=p42>"), std::string::npos);
}

// The first three rows are page numbers outside 1 to 604. Next come verses out of range, then the
// empty folder, which has no mushaf data.
TEST(CliMushaf, RefusalsGoToStandardErrorWithStatusOne) {
  test::TempFolder dir;
  test::WriteMushafFixture(dir);
  test::TempFolder empty;
  // Rows hold folders by reference, and both folders outlive the loop.
  const struct {
    const test::TempFolder& folder;
    std::vector<std::string> args;
    std::string err;
  } rows[] = {
      {dir,
       {"mushaf", "0"},
       "There is no page of that number. Please enter a number from 1 to 604."},
      {dir,
       {"mushaf", "605"},
       "There is no page of that number. Please enter a number from 1 to 604."},
      {dir,
       {"page", "mushaf", "x"},
       "There is no page of that number. Please enter a number from 1 to 604."},
      {dir,
       {"mushaf", "locate", "287:2"},
       "Sorry, your verse is out of range of Surah al-Baqarah!"},
      {dir, {"mushaf", "locate", "1:115"}, ""},
      {empty, {"mushaf", "1"}, "the Mushaf data is missing or damaged"},
      {empty, {"mushaf", "locate", "255:2"}, "the Mushaf data is missing or damaged"},
  };
  for (const auto& row : rows) {
    const Result r = Cli(row.folder, row.args);
    EXPECT_EQ(r.status, 1) << row.args[1];
    EXPECT_EQ(r.out, "") << row.args[1];
    // An empty expected reason still requires the qalamora-cli: prefix.
    EXPECT_NE(r.err.find("qalamora-cli: " + row.err), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace qalamora
