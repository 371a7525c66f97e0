/*
 * Runs the search commands for Quran text, translations and hadith against a SearchFolder carrying
 * the hadith fixture. Each hit prints as one tab-separated row, and a closing found line gives the
 * count. Quran rows read text#verse_surah, verse, surah name, language and the text converted to
 * UTF-8. Hadith rows read book_entry, hadith number, book, kitab and text. The second test lists
 * option mixes that must be refused with status 1 and no output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli_commands.h"
#include "quran/surah_table.h"
#include "support/hadith_fixture.h"
#include "support/search_fixture.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

struct Result {
  int status;
  std::string out, err;
};

// Runs inside the SearchFolder's own folder.
Result Cli(const test::SearchFolder& f, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = cli::Run(f.dir.root(), args, out, err);
  return {status, out.str(), err.str()};
}

// Rows come out in UTF-8 whatever the text's own charset, as the query goes in.
TEST(CliSearch, PrintsRowsThenTheCount) {
  test::SearchFolder f;
  test::WriteHadithFixture(f.dir);
  const std::string allahUtf8 = "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87";  // the UTF-8 of kAllah
  const std::string rahmaUtf8 = "\xD8\xB1\xD8\xAD\xD9\x85\xD9\x87";  // ends in ha
  const std::string fatihah = SurahName(1), ikhlas = SurahName(112);
  // --surahs limits the search. The rahma query finds nothing until --variants lets it match the
  // kRahmaTaMarbuta verse. A translation search lists only the translation among its texts, so
  // qur_a gives no row there. For hadith, --part picks sanad or matan, and --merged searches the
  // ###-joined text of all parts.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"search", "quran", allahUtf8, "--texts", "qur_a", "--surahs", "1,112"},
       "qur_a#1_1\t1\t" + fatihah + "\tArabic\t" + Windows1256ToUtf8(test::kBismillahVowelled) +
           "\nqur_a#1_112\t1\t" + ikhlas + "\tArabic\t" + Windows1256ToUtf8(test::kQulHuwa) +
           "\nfound\t2\n"},
      {{"search", "quran", rahmaUtf8, "--texts", "qur_a", "--surahs", "1"}, "found\t0\n"},
      {{"search", "quran", rahmaUtf8, "--texts", "qur_a", "--surahs", "1", "--variants"},
       "qur_a#7_1\t7\t" + fatihah + "\tArabic\t" + Windows1256ToUtf8(test::kRahmaTaMarbuta) +
           "\nfound\t1\n"},
      {{"search", "translation", "god", "--texts", "wardan,qur_a", "--surahs", "112"},
       "wardan#1_112\t1\t" + ikhlas + "\tEnglish\tSay: He is God, the One\nfound\t1\n"},
      // A query the code page cannot write finds nothing in its texts.
      {{"search", "quran", "\xE4\xBD\xA0", "--texts", "qur_a"}, "found\t0\n"},
      // Every language is offered.
      {{"search", "translation", "zzz", "--texts", "french", "--surahs", "1"}, "found\t0\n"},
      {{"search", "hadith", "body", "--book", "1", "--part", "matan"},
       "1_3\t12\tBook One\tKitab of Tests\tbody\nfound\t1\n"},
      {{"search", "hadith", "chain", "--book", "1", "--chapters", "1", "--part", "sanad"},
       "1_3\t12\tBook One\tKitab of Tests\tchain note\nfound\t1\n"},
      {{"search", "hadith", "chain", "--merged", "1_1"},
       "1_3\t12\tBook One\tKitab of Tests\t12 - ###chain###body###note\nfound\t1\n"},
      {{"search", "hadith", "body", "--merged", "1_1", "--part", "sanad"},
       "1_5\t14\tBook One\tKitab of Tests\tbody only \nfound\t1\n"},
  };
  // args[2] is the query, which labels the failing case.
  for (const auto& [args, expected] : cases) {
    const Result r = Cli(f, args);
    EXPECT_EQ(r.status, 0) << args[2] << ": " << r.err;
    EXPECT_EQ(r.out, expected) << args[2];
  }
}

// Refusals: no --texts, wardan as a Quran text, surah 115, the unknown option --sura, part all,
// chapter 9, --book with --merged, --merged with --chapters, and a hadith search naming no book.
TEST(CliSearch, RefusedWithAMessage) {
  test::SearchFolder f;
  test::WriteHadithFixture(f.dir);
  const std::vector<std::vector<std::string>> refused = {
      {"search", "quran", "x"},
      {"search", "quran", "x", "--texts", "wardan"},
      {"search", "quran", "x", "--texts", "qur_a", "--surahs", "115"},
      {"search", "quran", "x", "--texts", "qur_a", "--sura", "1"},
      {"search", "hadith", "x", "--book", "1", "--part", "all"},
      {"search", "hadith", "x", "--book", "1", "--chapters", "9"},
      {"search", "hadith", "x", "--book", "1", "--merged", "1_1"},
      {"search", "hadith", "x", "--merged", "1_1", "--chapters", "1"},
      {"search", "hadith", "x"},
  };
  for (const auto& args : refused) {
    const Result r = Cli(f, args);
    EXPECT_EQ(r.status, 1) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_FALSE(r.err.empty()) << args.back();
  }
}

}  // namespace
}  // namespace qalamora
