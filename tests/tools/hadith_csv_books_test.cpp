/*
 * Tests HadithBooksFromCsv, which turns CSV text with a fixed header of eleven columns into books
 * of numbered entries. Each kitab and bab gets a heading entry ahead of its hadith, and each book
 * gets kitab, bab and hadith indexes over those entry numbers. The tests check the entry order,
 * the #SANAD#/#MATAN#/#NOTAS# text, the point where a large book is split over two text files, and
 * numbers past 16 bits. They also check that every malformed file yields an error naming its line
 * and no books at all.
 */
#include "hadith/hadith_csv_books.h"

#include <gtest/gtest.h>

#include "hadith_test_support.h"
#include "storage/atomic_file.h"

namespace qalamora::data {
namespace {

using test::Cp;

// The columns must appear in exactly this order; a header naming the same columns in another order
// is refused as if there were no header.
const std::string kHeader =
    "book,book title,arabic title,kitab,kitab title,bab,bab title,printed "
    "number,chain,body,notes\n";

// One book of `hadith` rows in one kitab and one bab: hadith + 2 entries.
std::string OneBabBook(int hadith) {
  // Only the first row gives the book, kitab and bab titles. Later rows leave them empty and carry
  // printed numbers 2 upward, since a title is required only on the first row of its book, kitab
  // or bab.
  std::string csv = kHeader;
  for (int i = 1; i <= hadith; ++i)
    csv += i == 1 ? "b,Big Book,,k,Kitab,1,Bab,1,chain,body 1,\n"
                  : "b,,,k,,1,," + std::to_string(i) + ",,body,\n";
  return csv;
}

TEST(HadithCsvBooks, FixtureBecomesNumberedEntriesAndIndexes) {
  std::string text;
  ASSERT_TRUE(ReadWholeFile(
      std::string(QALAMORA_SOURCE_DIR) + "/tests/fixtures/hadith_import_example.csv", text));
  // kWhenLarge keeps this nine-entry book in a single text file.
  const CsvBooks parsed = HadithBooksFromCsv(text, TextSplit::kWhenLarge);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.books.size(), 1u);
  const HadithBook& book = parsed.books[0];
  EXPECT_EQ(book.title, "Example Book (sample texts)");
  EXPECT_EQ(book.arabicTitle, Cp("كتاب المثال (نصوص تجريبية)"));
  // hadithCount counts hadith rows (4), while highestNumber is the largest printed number (10), so
  // printed numbers may have gaps.
  EXPECT_EQ(book.hadithCount, 4);
  EXPECT_EQ(book.highestNumber, 10);
  EXPECT_EQ(book.textFiles, 1);
  EXPECT_EQ(book.secondFileStart, 10);  // past the last of the 9 entries

  // Reading order: kitab heading, bab heading, its hadith, next bab...
  struct Expected {
    bool isHadith;
    const char* hadno;
    std::string kitab, bab;
  };
  // Entry numbers are 1-based. The kitab and bab fields of headings and hadith hold the entry
  // number of the heading they belong to: the bab heading at entry 2 gives its hadith bab "2".
  // Kitab headings carry their Arabic title in the kitab field and "0" as bab.
  const Expected expected[] = {
      {false, "0", Cp("كتاب المثال الأول"), "0"},
      {false, "0", "1", "2"},
      {true, "1", "1", "2"},
      {true, "2", "1", "2"},
      {false, "0", "1", "5"},
      {true, "3", "1", "5"},
      {false, "0", Cp("كتاب المثال الثاني"), "0"},
      {false, "0", "7", "8"},
      {true, "10", "7", "8"},
  };
  // The size is asserted first so the loop below never reads past the end of the expected table.
  ASSERT_EQ(book.entries.size(), std::size(expected));
  for (size_t i = 0; i < book.entries.size(); ++i) {
    EXPECT_EQ(book.entries[i].isHadith, expected[i].isHadith) << "entry " << i + 1;
    EXPECT_EQ(book.entries[i].hadno, expected[i].hadno) << "entry " << i + 1;
    EXPECT_EQ(book.entries[i].kitab, expected[i].kitab) << "entry " << i + 1;
    EXPECT_EQ(book.entries[i].bab, expected[i].bab) << "entry " << i + 1;
  }
  // A bab heading's tost is its bab title; a hadith's tost is its chain, body and notes, each
  // behind its marker.
  EXPECT_EQ(book.entries[1].tost, Cp("باب المثال الأول"));
  EXPECT_EQ(
      book.entries[2].tost,
      Cp("#SANAD#سند تجريبي للمثال#MATAN#نص تجريبي رقم 1 للمثال، وليس حديثا.#NOTAS#تعليق تجريبي"));
  // No chain and no notes: the chain marker stays so that the colours pair up.
  EXPECT_EQ(book.entries[3].tost,
            Cp("#SANAD##MATAN#نص تجريبي رقم 2، فيه فاصلة و\"علامة اقتباس\" داخل الحقل."));
  // entries[5] is the third hadith, at entry 6. Its expected body joins two lines with <br>, and
  // the notes keep a comma, which a CSV field can only hold when quoted.
  EXPECT_EQ(
      book.entries[5].tost,
      Cp("#SANAD#سند تجريبي#MATAN#نص تجريبي رقم 3<br>في سطرين.#NOTAS#Sample note, with a comma."));

  // kitabs[].entry is the kitab heading's entry number and babs[].entry the bab heading's.
  // babs[].hadith lists entry numbers, not printed numbers: entry 9 holds printed number 10.
  ASSERT_EQ(book.kitabs.size(), 2u);
  EXPECT_EQ(book.kitabs[0].entry, 1);
  ASSERT_EQ(book.kitabs[0].babs.size(), 2u);
  EXPECT_EQ(book.kitabs[0].babs[0].label, "1");
  EXPECT_EQ(book.kitabs[0].babs[0].entry, 2);
  EXPECT_EQ(book.kitabs[0].babs[0].hadith, (std::vector<int>{3, 4}));
  EXPECT_EQ(book.kitabs[0].babs[1].hadith, (std::vector<int>{6}));
  EXPECT_EQ(book.kitabs[1].entry, 7);
  EXPECT_EQ(book.kitabs[1].babs[0].hadith, (std::vector<int>{9}));
}

// A body character that Windows-1256 lacks, U+FDFA, is written as the decimal reference &#65018;
// (0xFDFA = 65018). The same character in a title is refused instead, as the malformed cases show.
TEST(HadithCsvBooks, TextTheCodePageLacksBecomesACharacterReference) {
  const CsvBooks parsed =
      HadithBooksFromCsv(kHeader + "b,Book,,k,Kitab,1,Bab,1,,نص ﷺ,\n", TextSplit::kWhenLarge);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // Index 2 is the hadith, coming after the kitab and bab headings.
  EXPECT_EQ(parsed.books[0].entries[2].tost, Cp("#SANAD##MATAN#نص ") + "&#65018;");
}

// With kWhenLarge a book splits only when it has more than 3000 entries. The second file then
// starts at entries / 2 + 1 in integer division, so 3001 entries give 1501. An unsplit book
// reports entries + 1.
TEST(HadithCsvBooks, SecondTextFileOnlyAboveThreeThousandEntries) {
  // 2998 hadith plus two headings make exactly 3000 entries, the largest count kept in one file.
  const CsvBooks at = HadithBooksFromCsv(OneBabBook(2998), TextSplit::kWhenLarge);
  ASSERT_TRUE(at.ok()) << at.error;
  ASSERT_EQ(at.books[0].entries.size(), 3000u);
  EXPECT_EQ(at.books[0].textFiles, 1);
  EXPECT_EQ(at.books[0].secondFileStart, 3001);

  const CsvBooks above = HadithBooksFromCsv(OneBabBook(2999), TextSplit::kWhenLarge);
  ASSERT_TRUE(above.ok()) << above.error;
  EXPECT_EQ(above.books[0].textFiles, 2);
  EXPECT_EQ(above.books[0].secondFileStart, 1501);

  // kAlways splits even a five-entry book: 5 / 2 + 1 = 3.
  const CsvBooks small = HadithBooksFromCsv(OneBabBook(3), TextSplit::kAlways);
  ASSERT_TRUE(small.ok()) << small.error;
  EXPECT_EQ(small.books[0].textFiles, 2);
  EXPECT_EQ(small.books[0].secondFileStart, 3);
}

TEST(HadithCsvBooks, BooksAndNumbersPastSixteenBits) {
  // 1 kitab + 1 bab + 32767 hadith: more entries than a 16-bit number holds,
  // and printed numbers above 32767.
  std::string csv = kHeader + "b,Book,,k,Kitab,1,Bab,40001,,x,\n";
  // Rows 2 to 32767 bring the hadith count to 32767, and the first row's 40001 stays the highest
  // printed number.
  for (int i = 2; i <= 32767; ++i) csv += "b,,,k,,1,," + std::to_string(i) + ",,x,\n";
  const CsvBooks big = HadithBooksFromCsv(csv, TextSplit::kWhenLarge);
  ASSERT_TRUE(big.ok()) << big.error;
  EXPECT_EQ(big.books[0].entries.size(), 32769u);
  EXPECT_EQ(big.books[0].highestNumber, 40001);
  // 32769 / 2 + 1 = 16385, past what a 16-bit signed number holds.
  EXPECT_EQ(big.books[0].secondFileStart, 16385);
  // 2147483647, the largest 32-bit signed value, is the top printed number accepted; one more is
  // refused among the malformed cases.
  EXPECT_TRUE(
      HadithBooksFromCsv(kHeader + "b,Book,,k,Kitab,1,Bab,2147483647,,x,\n", TextSplit::kWhenLarge)
          .ok());
}

// A file the parser must refuse, together with the expected opening of its error message.
struct BadFile {
  const char* name;
  std::string csv;
  std::string error;  // start of the message
};

TEST(HadithCsvBooks, MalformedFilesNameTheLine) {
  const std::string good = "b,Book,,k,Kitab,1,Bab,1,,body,\n";
  const BadFile cases[] = {
      {"no header", "b,Book\n", "line 1: the first line must name the columns"},
      {"empty file", "", "line 1: the file is empty"},
      {"header only", kHeader, "line 1: the file holds no hadith rows"},
      {"columns in another order",
       "book,kitab,book title,arabic title,kitab title,bab,bab title,printed "
       "number,chain,body,notes\n" +
           good,
       "line 1: the first line must name the columns"},
      {"too few fields", kHeader + good + "b,,,k,,1,,2,,body\n", "line 3: the row has 10 fields"},
      {"too many fields", kHeader + "b,Book,,k,Kitab,1,Bab,1,,body,,extra\n",
       "line 2: the row has 12 fields"},
      {"empty book", kHeader + ",Book,,k,Kitab,1,Bab,1,,body,\n",
       "line 2: the book column is empty"},
      {"book without title", kHeader + "b,,,k,Kitab,1,Bab,1,,body,\n",
       "line 2: the first row of book \"b\" must give its book title"},
      {"book title changes", kHeader + good + "b,Other,,k,,1,,2,,body,\n",
       "line 3: book title \"Other\" differs from \"Book\" given on line 2"},
      {"book rows apart", kHeader + good + "c,C,,k,Kitab,1,Bab,1,,body,\nb,,,k,,1,,2,,body,\n",
       "line 4: the rows of book \"b\" must stand together; the book began on line 2"},
      {"kitab rows apart", kHeader + good + "b,,,j,J,1,Bab,2,,body,\nb,,,k,,1,,3,,body,\n",
       "line 4: the rows of kitab \"k\" must stand together"},
      {"bab rows apart, any case",
       kHeader + "b,Book,,k,Kitab,a,Bab,1,,body,\nb,,,k,,b,B,2,,body,\nb,,,k,,A,,3,,body,\n",
       "line 4: the rows of bab \"A\" must stand together"},
      {"kitab without title", kHeader + "b,Book,,k,,1,Bab,1,,body,\n",
       "line 2: the first row of kitab \"k\" must give its kitab title"},
      {"bab without title", kHeader + "b,Book,,k,Kitab,1,,1,,body,\n",
       "line 2: the first row of bab \"1\" must give its bab title"},
      {"bab title changes", kHeader + good + "b,,,k,,1,Other,2,,body,\n",
       "line 3: bab title \"Other\" differs"},
      {"bab label with =", kHeader + "b,Book,,k,Kitab,a=b,Bab,1,,body,\n",
       "line 2: the bab label \"a=b\" holds \"=\""},
      {"bab label like a section", kHeader + "b,Book,,k,Kitab,[x],Bab,1,,body,\n",
       "line 2: the bab label \"[x]\" begins with \"[\""},
      {"number zero", kHeader + "b,Book,,k,Kitab,1,Bab,0,,body,\n",
       "line 2: the printed number \"0\" is not a whole number"},
      {"number with leading zero", kHeader + "b,Book,,k,Kitab,1,Bab,012,,body,\n",
       "line 2: the printed number \"012\""},
      {"number with letters", kHeader + "b,Book,,k,Kitab,1,Bab,12a,,body,\n",
       "line 2: the printed number \"12a\""},
      {"number too large", kHeader + "b,Book,,k,Kitab,1,Bab,2147483648,,body,\n",
       "line 2: the printed number \"2147483648\""},
      {"number past any integer",
       kHeader + "b,Book,,k,Kitab,1,Bab,123456789012345678901234,,body,\n",
       "line 2: the printed number \"123456789012345678901234\" is not a whole number"},
      {"number twice", kHeader + good + "b,,,k,,2,Bab 2,1,,body,\n",
       "line 3: the printed number 1 is already used on line 2"},
      {"empty body", kHeader + "b,Book,,k,Kitab,1,Bab,1,chain,,notes\n",
       "line 2: the body column is empty"},
      {"title on two lines", kHeader + "b,\"Two\nlines\",,k,Kitab,1,Bab,1,,body,\n",
       "line 2: the book title holds a line break"},
      {"title outside the code page", kHeader + "b,Book,,k,Kitab ﷺ,1,Bab,1,,body,\n",
       "line 2: the kitab title holds the character U+FDFA, which Windows-1256 cannot write"},
      {"two books of one title", kHeader + good + "c,Book,,k,Kitab,1,Bab,1,,body,\n",
       "line 3: the book title is already used by the book that begins on line 2"},
      {"broken quoting", kHeader + "b,Book,,k,Kitab,1,Bab,1,,\"body,\n",
       "line 2: a quoted field is never closed"},
  };
  for (const BadFile& c : cases) {
    const CsvBooks parsed = HadithBooksFromCsv(c.csv, TextSplit::kWhenLarge);
    // Only the prefix is compared, so the message may go on with further detail. Any refused file
    // must also leave the book list empty.
    EXPECT_EQ(parsed.error.substr(0, c.error.size()), c.error) << c.name << ": " << parsed.error;
    EXPECT_TRUE(parsed.books.empty()) << c.name;
  }
}

}  // namespace
}  // namespace qalamora::data
