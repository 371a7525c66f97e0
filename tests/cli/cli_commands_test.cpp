/*
 * Runs the command-line entry point cli::Run in-process against a throwaway folder tree, and the
 * Cli helper captures the exit status and both streams of each call. The tests cover ini editing,
 * Quran lookups, the hadith page, reading statistics, record export and import, word-index pages,
 * the lookup tree and the extract page. A pass is status 0 with its text on standard output. Each
 * refusal checked here is status 1 with a message on standard error, and all but the broken hadith
 * page print nothing on standard output. Calls share state only through files in the folder, so
 * the order of calls inside a test matters: for example, each ini get reads what earlier sets
 * wrote.
 */
#include "cli_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/hadith_fixture.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// One captured run: the exit status, then everything written to standard output and standard
// error.
struct Result {
  int status;
  std::string out, err;
};

// Fresh string streams for every call keep one run's output from leaking into the next run's
// checks.
Result Cli(const TempFolder& dir, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = cli::Run(dir.root(), args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Cli, IniCommandsRoundTrip) {
  TempFolder dir;
  // Writing a file creates /data, so the ini set calls below have a folder to write into; a set
  // into a folder that does not exist fails in the next test.
  dir.write("/data/readme.txt", "");
  EXPECT_EQ(Cli(dir, {"ini", "set", "/data/bookmark.ini", "1", "key", "2_255"}).status, 0);
  // A backslash path names the same file as the slash form: the name key written here lands in
  // section 1 and is deleted further down.
  EXPECT_EQ(Cli(dir, {"ini", "set", "\\data\\bookmark.ini", "1", "name", "Kursi"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "set", "/data/bookmark.ini", "2", "key", "1_1"}).status, 0);
  // The key lookup ignores case, so KEY finds key.
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "KEY"}).out, "2_255\n");
  // A trailing argument is the default for a missing key; without one the line is empty.
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "none", "dflt"}).out, "dflt\n");
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "none"}).out, "\n");
  // Keys and sections come back one per line in the order they were first written.
  EXPECT_EQ(Cli(dir, {"ini", "keys", "/data/bookmark.ini", "1"}).out, "key\nname\n");
  EXPECT_EQ(Cli(dir, {"ini", "sections", "/data/bookmark.ini"}).out, "1\n2\n");
  EXPECT_EQ(Cli(dir, {"ini", "delete-key", "/data/bookmark.ini", "1", "name"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "delete-section", "/data/bookmark.ini", "2"}).status, 0);
  // Only section 1 with its key survives the two deletes, and lines end in CRLF.
  EXPECT_EQ(dir.read("/data/bookmark.ini"), "[1]\r\nkey=2_255\r\n");
}

// Each list fails: a set into a missing folder, a get with no section or key, surah 115, a
// describe with mode 3 and an extra argument (the passing cases use modes 1 and 2), an unknown
// command, and no arguments.
TEST(Cli, FailuresExitOneWithMessage) {
  TempFolder dir;
  const std::vector<std::vector<std::string>> failing = {
      {"ini", "set", "/nofolder/x.ini", "s", "k", "v"},
      {"ini", "get", "/x.ini"},
      {"surah", "115"},
      {"describe", "2_255", "3", "a", "b"},
      {"frobnicate"},
      {},
  };
  for (const auto& args : failing) {
    const Result r = Cli(dir, args);
    // args[0] labels the failing case; the empty list is guarded because indexing it would be out
    // of range.
    EXPECT_EQ(r.status, 1) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

// Each command prints one line. match ignores case, as MERCY against mercy shows. describe takes a
// key, a mode and two labels: mode 2 gives the second label, the name and verse:surah, and mode 1
// gives the first label, the verse, the second label and the name. match-surah prints 0 when no
// surah matches.
TEST(Cli, QuranCommands) {
  TempFolder dir;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"surah", "4"}, "4:al-Nisa\x92:176:2\n"},
      {{"match-surah", "yaasin"}, "36\n"},
      {{"match-surah", "qqq"}, "0\n"},
      {{"describe", "2_255", "2", "", "Surah "}, "Surah  al-Baqarah 255:2\n"},
      {{"describe", "2_255", "1", "Ayat", "Surah"}, "Ayat 255 Surah al-Baqarah\n"},
      {{"match", "MERCY", "the merciful mercy"}, "yes\n"},
      // A vowel mark in the query finds the letter that carries it, not the bare letter.
      {{"match", "\xC8\xF3", "\xC8\xF3"}, "yes\n"},
      {{"match", "\xC8\xF3", "\xC8"}, "no\n"},
  };
  // Each expected string includes its trailing newline, so the comparison also checks that exactly
  // one line was printed.
  for (const auto& [args, expected] : cases) {
    const Result r = Cli(dir, args);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.out, expected) << args[0];
  }
}

// A listed book of one kitab with a bab heading (2) and one hadith (3), and a
// hidden book 2.
void WriteHadithLibrary(const TempFolder& dir) {
  // inuse marks whether a book is listed, and tos is its hadith total, which the stats test
  // divides by.
  dir.writeIni("/data/hadith/e-books.ini",
               {{"1", {{"inuse", "1"}, {"kitab", "Book"}, {"tos", "400"}}},
                {"2", {{"inuse", "0"}, {"kitab", "Hidden"}, {"tos", "0"}}}});
  // dir gives the title used in the page title, the book section gives the AR header, and textset
  // supplies the colours and the point size seen in the page HTML.
  dir.writeIni("/data/hadith/config.ini", {{"dir", {{"1", "Book Title"}}},
                                           {"1", {{"tos", "3"}, {"arab", "AR"}, {"kitab", "Book"}}},
                                           {"2", {{"tos", "1"}, {"kitab", "Hidden"}}},
                                           {"textset",
                                            {{"bg", "white"},
                                             {"sanad", "teal"},
                                             {"matan", "green"},
                                             {"sunan", "maroon"},
                                             {"kitab", "navy"},
                                             {"bab", "purple"},
                                             {"textsize", "17"}}}});
  dir.writeIni("/data/hadith/kitab/1.ini", {{"1", {{"A", "2"}}}});
  dir.writeIni("/data/hadith/1/loc.ini", {{"2", {{"x1", "3"}}}});
  // Entry 1 is a kitab heading and entry 2 a bab heading. The bab text starts with #SANAD# and
  // ends in a backslash, yet the page shows plain Bab.
  dir.writeIni("/data/hadith/1/tosh1.ini",
               {{"1", {{"hadno", "0"}, {"kitab", "Kitab"}, {"tost", "Kitab"}}},
                {"2", {{"hadno", "0"}, {"tost", "#SANAD#Bab\\"}}}});
  // Hadith 3 sits in a second tosh file with hadno 7. #SANAD# and #MATAN# split its text into the
  // teal s and the green m on the page.
  dir.writeIni("/data/hadith/1/tosh2.ini", {{"3", {{"hadno", "7"}, {"tost", "#SANAD#s#MATAN#m"}}}});
}

TEST(Cli, HadithPage) {
  TempFolder dir;
  WriteHadithLibrary(dir);
  // Key 1_3 is book 1, entry 3, and the title reads Hadith No. 7 from its hadno.
  const Result page = Cli(dir, {"page", "hadith", "1_3"});
  EXPECT_EQ(page.status, 0) << page.err;
  EXPECT_EQ(page.out,
            "<HTML dir='rtl'><META content='text/html; charset=windows-1256' "
            "http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
            "HTTP-EQUIV='Expires' CONTENT='-1'><head><title>Book Title, Hadith No. "
            "7</title><Style>body {font-family:traditional arabic;font-size:17pt;} td           { "
            "font-family: Traditional Arabic; color: #FF0000; font-size: 16pt; margin-top:10; "
            "margin-bottom: 15 }</style></head><BODY dir=rtl BGCOLOR='white'><b><font "
            "color=maroon>AR</font></b> / <b><font color=navy>Kitab</font></b><BR><font "
            "color=purple>Bab</font><hr size=1><p>7 - <font color='teal'>s</font><br><BR><font "
            "color='green'>m</p></body></html>");
  // A bab heading is shown without a bab title.
  EXPECT_NE(Cli(dir, {"page", "hadith", "1_2"}).out.find("<font color=purple></font>"),
            std::string::npos);
  // Each key is refused. Book 2 is marked inuse=0 and has no entries, entry 1 is a kitab heading,
  // entry 9 does not exist, and x is not a key.
  for (const char* key : {"2_1", "1_1", "1_9", "x"}) {
    const Result refused = Cli(dir, {"page", "hadith", key});
    EXPECT_EQ(refused.status, 1) << key;
    EXPECT_EQ(refused.out, "") << key;
    EXPECT_FALSE(refused.err.empty()) << key;
  }
  // With the entry still listed but its text gone, the page command prints an error page and fails
  // instead of printing nothing.
  dir.writeIni("/data/hadith/1/tosh2.ini", {});  // the hadith is listed but gone
  const Result broken = Cli(dir, {"page", "hadith", "1_3"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("<p>Error</p>"), std::string::npos);
  // The message is compared verbatim, so it must keep its exact wording and the key it names.
  EXPECT_EQ(broken.err,
            "qalamora-cli: Error detected while executing procedure 'GetHadithTExt' with '1_3'\n");
}

TEST(Cli, Stats) {
  TempFolder dir;
  WriteHadithLibrary(dir);
  // Two verses, 1_1 and 1_7, are marked as read; that is 2 of 6236.
  dir.writeIni("/data/tracked.ini", {{"1", {{"1", "1_1"}, {"2", "1_7"}}}});
  // Two hadith of book 1 are read; that is 2 of the 400 that e-books.ini gives as its total.
  dir.writeIni("/data/trackedh.ini", {{"1", {{"1", "7"}, {"2", "9"}}}});
  const Result stats = Cli(dir, {"stats"});
  EXPECT_EQ(stats.status, 0);
  std::vector<std::string> lines;
  std::istringstream in(stats.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Four summary lines, then one row per surah (114), then one per book in e-books.ini (2).
  ASSERT_EQ(lines.size(), 4u + 114u + 2u);
  // 2 / 6236 × 100 ≈ 0.032, printed as 0.03%.
  EXPECT_EQ(lines[0], "You have navigate over 0.03% of Al-Quran.");
  EXPECT_EQ(lines[1], "2 verses over 6236 total verses.");
  // 2 / 400 × 100 = 0.5, which is reported as less than 1% rather than as a number.
  EXPECT_EQ(lines[2], "You have navigate less than 1% of Hadith.");
  EXPECT_EQ(lines[3], "2 hadith over 400 of total hadith.");
  // The columns are name, total, read, left and percent. 2 / 7 × 100 = 28.57… is printed 28.5, so
  // the figure is cut rather than rounded.
  EXPECT_EQ(lines[4], "al-Fatihah\t7\t2\t5\t28.5");
  EXPECT_EQ(lines[117], "al-Nas\t6\t0\t6\t0");
  // 398 left out of 400, and 0.5% shows as <1.
  EXPECT_EQ(lines[118], "Book\t400\t2\t398\t<1");
  // A book whose total is 0 prints zeros throughout.
  EXPECT_EQ(lines[119], "Hidden\t0\t0\t0\t0");
}

// A bookmark exported from one folder is imported into another, which starts with only an empty
// /data.
TEST(Cli, RecordsExportAndImport) {
  TempFolder from, to;
  from.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "Throne@13/12/2026"}}}});
  to.write("/data/readme.txt", "");
  // The JSON file lies outside /data, and fs gives its full path on disk.
  const std::string file = from.fs("/records.json");
  const Result exported = Cli(from, {"records", "export", file});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_NE(exported.out.find("Exported 1 tag(s)"), std::string::npos);
  const Result imported = Cli(to, {"records", "import", file});
  EXPECT_EQ(imported.status, 0) << imported.err;
  // The import counts what it added and what it skipped as a duplicate.
  EXPECT_NE(imported.out.find("tags: 1 added, 0 skipped as duplicate\n"), std::string::npos);
  // The imported bookmark file must match the source byte for byte.
  EXPECT_EQ(to.read("/data/bookmark.ini"), from.read("/data/bookmark.ini"));
  from.write("/bad.json", "{");
  const Result bad = Cli(to, {"records", "import", from.fs("/bad.json")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("line 1, column 2"), std::string::npos) << bad.err;
}

// The two word-index pages, as their files hold them: without backslashes.
TEST(Cli, WordIndexPages) {
  TempFolder dir;
  // The paths use backslashes; the page commands below still find these files.
  dir.writeIni("\\data\\mujam\\mujamtext.ini", {{"2", {{"a1", "QA\\LAM"}}}});
  dir.writeIni("\\data\\mujam\\mujamtextt.ini", {{"2", {{"a1", "qa"}}}});
  dir.writeIni("\\data\\mujam\\maps.ini", {{"pos", {{"a1", "1:2,"}}}});
  dir.writeIni("/data/translation/qurc.ini", {{"2", {{"2_1", "alpha qalam"}}}});
  // The words page for section 2 links each key as ?key@section; here that is a1@2.
  const Result words = Cli(dir, {"page", "words", "2"});
  EXPECT_EQ(words.status, 0);
  EXPECT_NE(words.out.find("<font size=5><a href=?a1@2>QALAM</a></font><BR> </body></head></html>"),
            std::string::npos);
  // Reference 1:2 in maps.ini is verse 1 of surah 2, so it links ?1:2 and shows key 2_1 from
  // section 2 of qurc.ini under the qa heading.
  const Result verses = Cli(dir, {"page", "verses", "a1@2"});
  EXPECT_EQ(verses.status, 0);
  EXPECT_NE(verses.out.find("<h3>qa</h3><hr><br><font size=4><a href=?1:2>alpha "),
            std::string::npos);
  // Without a section the words page is refused.
  EXPECT_EQ(Cli(dir, {"page", "words"}).status, 1);
}

}  // namespace
}  // namespace qalamora

namespace qalamora {
namespace {

// References are separated by ; and a:b means verse a of surah b. A * prefix asks for hadith of a
// book, and 14-16 is a range. Surahs come out in order of first mention, hadith after them, then
// each log line and the report.
TEST(Cli, LookupPrintsTreeInTreeOrderThenLogAndReport) {
  TempFolder dir;
  test::WriteHadithFixture(dir);
  const Result r = Cli(dir, {"lookup", "1:2;1:1;2:2;*14-16:1;300:2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "root_2\t2 - al-Baqarah\n"
            "  2_1\tAyat 1\n"
            "  2_2\tAyat 2\n"
            "root_1\t1 - al-Fatihah\n"
            "  1_1\tAyat 1\n"
            "*root_1\tE-Book One\n"
            "  *1_14\tHadith 14\n"
            "  *1_15\tHadith 15\n"
            "log\tSUCCEED: Master node 1 created\n"
            "log\tERROR: Reference no. 16 was not found\n"
            "log\tERROR: No Such Ayat - 300:2\n"
            "report\tyes\n");
  // Even when no hadith is found, the book root is still created and logged.
  EXPECT_EQ(Cli(dir, {"lookup", "*30000:1"}).out,
            "*root_1\tE-Book One\n"
            "log\tSUCCEED: Master node 1 created\n"
            "log\tERROR: Reference no. 30000 was not found\n"
            "report\tyes\n");
}

// The filter needs no data files; an empty folder is enough.
TEST(Cli, LookupFilter) {
  TempFolder dir;
  const Result makkiyah = Cli(dir, {"lookup", "--filter", "1"});
  EXPECT_EQ(makkiyah.status, 0);
  // Filtered verse rows are labelled Verse, not Ayat as in a reference lookup, and the report is
  // no.
  EXPECT_TRUE(makkiyah.out.starts_with("root_1\t1 - al-Fatihah\n  1_1\tVerse 1\n  1_2\tVerse 2\n"));
  EXPECT_TRUE(makkiyah.out.ends_with("  114_6\tVerse 6\nreport\tno\n"));
  EXPECT_EQ(makkiyah.out.find("root_2\t"), std::string::npos);
  const Result madaniyyah = Cli(dir, {"lookup", "--filter", "2"});
  EXPECT_TRUE(madaniyyah.out.starts_with("root_2\t2 - al-Baqarah\n"));
  EXPECT_EQ(madaniyyah.out.find("root_1\t"), std::string::npos);
  // Only filter values 1 and 2 are accepted.
  const Result wrong = Cli(dir, {"lookup", "--filter", "3"});
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.out, "");
}

TEST(Cli, ExtractPage) {
  TempFolder dir;
  test::WriteHadithFixture(dir);
  // Each text is listed with avail, lang and dir; qur_a is ar/rtl and the other two are en/ltr.
  dir.writeIni("/data/textopt.ini", {{"qur_a", {{"avail", "1"}, {"lang", "ar"}, {"dir", "rtl"}}},
                                     {"wardan", {{"avail", "1"}, {"lang", "en"}, {"dir", "ltr"}}},
                                     {"other", {{"avail", "1"}, {"lang", "en"}, {"dir", "ltr"}}}});
  test::WriteSettingsFile(dir, {{Setting::kExtWQuran, "0"},
                                {Setting::kArabFontSize, "6"},
                                {Setting::kArabFontColor, "black"},
                                {Setting::kAjamFontType, "Arial"},
                                {Setting::kAjamFontSize, "3"},
                                {Setting::kAjamFontColor, "blue"}});
  dir.writeIni("/data/translation/wardan.ini", {{"1", {{"1_1", "Praise\\"}}}});
  dir.writeIni("/data/translation/other.ini", {{"1", {{"1_1", "Other"}}}});
  // The same page head opens every extract.
  const std::string head =
      "<HTML><META content='text/html; charset=windows-1256' http-equiv=Content-Type><META "
      "HTTP-EQUIV='Pragma' CONTENT='no-cache'><META HTTP-EQUIV='Expires' "
      "CONTENT='-1'><head><title>Extract Page</title></head><BODY BGCOLOR=white>";
  // The verse heading and the empty rtl paragraph that follow it under these settings.
  const std::string verse =
      "<P dir=ltr><B><font face ='traditional arabic' size=2>Ayat 1 Surah al-Fatihah</font></b></p>"
      "<p dir=rtl style='font-family:traditional arabic;font-size:6;color:blue'></p>";
  // Each translation is wrapped in the non-Arabic font settings: Arial, size 3, blue.
  const auto text = [](const std::string& t) {
    return "<span dir=ltr style='font-family:Arial;font-size:3;color:blue'><p dir=ltr "
           "style='font-family:Arial;font-size:3;color:blue'>" +
           t + "</p></span>";
  };
  // Each block is kept on one page where it fits.
  const auto block = [](const std::string& html) {
    return "<div style='page-break-inside:avoid'>" + html + "</div>";
  };
  // One verse and hadith 13 of book 1, with an hr between the two blocks; the trailing backslash
  // of Praise is dropped.
  const Result first = Cli(dir, {"page", "extract", "1:1;*13:1"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, head + block(verse + text("Praise")) + "<hr size=1>" +
                           block("<p style='font-family:traditional arabic;font-size:22' "
                                 "dir='rtl'><b><font color=maroon>ARAB</font></b> / <b><font "
                                 "color=navy>Kitab of Tests</font></b><BR><font color=purple>First "
                                 "Bab</font><BR><BR>13 - plain</p>") +
                           "</body></html>");
  // --texts sets which translations appear and in what order: other before wardan.
  EXPECT_EQ(Cli(dir, {"page", "extract", "1:1", "--texts", "other,wardan"}).out,
            head + block(verse + text("Other") + text("Praise")) + "</body></html>");
  // Each is refused: a reference with no colon, qur_a given under --texts, the unknown option
  // --text, and --texts with no value.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"page", "extract", "18"},
                                               {"page", "extract", "1:1", "--texts", "qur_a"},
                                               {"page", "extract", "1:1", "--text", "wardan"},
                                               {"page", "extract", "1:1", "--texts"}}) {
    const Result refused = Cli(dir, args);
    EXPECT_EQ(refused.status, 1) << args.back();
    EXPECT_EQ(refused.out, "") << args.back();
    EXPECT_FALSE(refused.err.empty()) << args.back();
  }
}

}  // namespace
}  // namespace qalamora
