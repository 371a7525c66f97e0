/*
 * Turns the importer's CSV into HadithBook values and refuses the whole file at the first bad
 * line. HadithBooksFromCsv checks the header, then feeds each later row in order to a
 * BookCollector. The collector opens a book, kitab or bab whenever the row's id changes, then adds
 * the row's hadith. Kitab and bab openings add heading entries, so entry numbers (from 1) mix
 * headings and hadith, and the indexes and each entry's kitab and bab fields refer to them. Errors
 * land in the caller's string as "line N: ...", and finish then checks titles and picks the
 * text-file split.
 */
#include "hadith/hadith_csv_books.h"

#include <map>
#include <optional>

#include "storage/ini_document.h"
#include "text/csv_table.h"
#include "text/number_rules.h"
#include "text/windows1256_text.h"

namespace qalamora {

// The order matches the Column enum. The header row must give these names in this order, compared
// after trimming and ASCII lowercasing.
const char* const kHadithCsvHeader[kHadithCsvColumns] = {
    "book",      "book title",     "arabic title", "kitab", "kitab title", "bab",
    "bab title", "printed number", "chain",        "body",  "notes"};

namespace {

enum Column {
  kBook,
  kBookTitle,
  kArabicTitle,
  kKitab,
  kKitabTitle,
  kBab,
  kBabTitle,
  kNumber,
  kChain,
  kBody,
  kNotes
};

// The program cuts a value at this length when it reads it.
constexpr size_t kLongestValue = 99999;

// Strips spaces, tabs, CR and LF from both ends only. A field holding nothing but these becomes
// empty, which the collector treats as a missing value.
std::string Trim(std::string_view s) {
  const char* blanks = " \t\r\n";
  const size_t b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(blanks) - b + 1));
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string ColumnList() {
  std::string list;
  for (const char* name : kHadithCsvHeader) list += (list.empty() ? "" : ",") + std::string(name);
  return list;
}

// Text of a chain, body or notes field: HTML-ready, so line breaks become <br>.
std::string HtmlField(const std::string& utf8) {
  std::string out;
  for (char c : ToWindows1256Html(utf8)) {
    if (c == '\n') {
      out += "<br>";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Holds, for the current book, kitab and bab, the id, the raw title and the line where it began,
// so later rows can be checked against them. The *Lines_ maps refuse an id that returns after
// another began: book ids across the file, kitab ids per book, folded bab keys per kitab.
class BookCollector {
 public:
  explicit BookCollector(std::string& error) : error_(error) {}

  // Every row holds a hadith and may also open a book, kitab or bab. They are checked in that
  // order because a new book forces a new kitab and a new kitab forces a new bab.
  bool add(const CsvRecord& record) {
    line_ = record.line;
    if (record.fields.size() != kHadithCsvColumns)
      return fail("the row has " + std::to_string(record.fields.size()) +
                  " fields; each row needs " + std::to_string(kHadithCsvColumns) + ": " +
                  ColumnList());
    for (size_t i = 0; i < record.fields.size(); ++i) f_[i] = Trim(record.fields[i]);
    if (f_[kBook].empty()) return fail("the book column is empty");
    if (books_.empty() || f_[kBook] != bookId_) {
      if (!startBook()) return false;
    } else if (!sameOrEmpty(kBookTitle, bookTitle_, bookLine_) ||
               !sameOrEmpty(kArabicTitle, arabicTitle_, bookLine_)) {
      return false;
    }
    if (f_[kKitab].empty()) return fail("the kitab column is empty");
    // kitabLine_ is 0 right after startBook, so a new book opens a kitab even when its kitab id
    // equals the previous book's.
    if (kitabLine_ == 0 || f_[kKitab] != kitabId_) {
      if (!startKitab()) return false;
    } else if (!sameOrEmpty(kKitabTitle, kitabTitle_, kitabLine_)) {
      return false;
    }
    if (f_[kBab].empty()) return fail("the bab column is empty");
    // Bab labels are matched through FoldIniName, so labels that fold alike count as one bab.
    if (babLine_ == 0 || FoldIniName(f_[kBab]) != babKey_) {
      if (!startBab()) return false;
    } else if (!sameOrEmpty(kBabTitle, babTitle_, babLine_)) {
      return false;
    }
    return addHadith();
  }

  // Call once after all rows. Titles, as Windows-1256, must be unique in the file. With n entries,
  // two text files are used when n >= 2 and either split is kAlways or n exceeds
  // kEntriesInOneTextFile. For example, n = 7 gives secondFileStart 4, which puts entries 1-3 in
  // the first file and 4-7 in the second. With one file, secondFileStart is n + 1, past every
  // entry.
  bool finish(TextSplit split, std::vector<HadithBook>& out) {
    std::map<std::string, int> titles;
    for (HadithBook& book : books_) {
      if (auto [it, fresh] = titles.emplace(book.title, book.firstLine); !fresh) {
        line_ = book.firstLine;
        return fail("the book title is already used by the book that begins on line " +
                    std::to_string(it->second));
      }
      const int n = static_cast<int>(book.entries.size());
      if (n >= 2 && (split == TextSplit::kAlways || n > kEntriesInOneTextFile)) {
        book.textFiles = 2;
        book.secondFileStart = n / 2 + 1;
      } else {
        book.textFiles = 1;
        book.secondFileStart = n + 1;
      }
    }
    out = std::move(books_);
    return true;
  }

 private:
  // Prefixes the line in hand and always returns false, so callers can return its result directly.
  bool fail(const std::string& message) {
    error_ = "line " + std::to_string(line_) + ": " + message;
    return false;
  }

  // Later rows of a book, kitab or bab may repeat its title or leave it empty.
  bool sameOrEmpty(Column column, const std::string& held, int heldLine) {
    const std::string& given = f_[column];
    if (given.empty() || given == held) return true;
    return fail(std::string(kHadithCsvHeader[column]) + " " + Quoted(given) + " differs from " +
                Quoted(held) + " given on line " + std::to_string(heldLine));
  }

  // A title or label: shown as plain text in trees and captions, so it must be
  // exact Windows-1256 on one line.
  bool plain(Column column, std::string& out) {
    const std::string& text = f_[column];
    const std::string name = kHadithCsvHeader[column];
    if (text.find('\n') != std::string::npos) return fail("the " + name + " holds a line break");
    const Windows1256Text converted = ToWindows1256(text);
    if (!converted.bytes)
      return fail("the " + name + " holds the character " + CodePointName(converted.missing) +
                  ", which Windows-1256 cannot write");
    if (converted.bytes->size() > kLongestValue) return fail("the " + name + " is too long");
    out = *converted.bytes;
    return true;
  }

  // Returns the entry's 1-based position in entries. Headings count toward kMostEntries just as
  // hadith do.
  bool addEntry(HadithEntry entry, int& number) {
    HadithBook& book = books_.back();
    if (book.entries.size() >= static_cast<size_t>(kMostEntries))
      return fail("book " + Quoted(bookId_) + " would hold more than " +
                  std::to_string(kMostEntries) +
                  " entries (kitab and bab headings count too); split it into two books");
    book.entries.push_back(std::move(entry));
    number = static_cast<int>(book.entries.size());
    return true;
  }

  // Stores the raw UTF-8 titles for sameOrEmpty on later rows, while the book gets the
  // Windows-1256 conversions. Clearing kitabLines_ and numberLines_ makes kitab ids and printed
  // numbers per book.
  bool startBook() {
    const std::string& id = f_[kBook];
    if (auto it = bookLines_.find(id); it != bookLines_.end())
      return fail("the rows of book " + Quoted(id) +
                  " must stand together; the book began on line " + std::to_string(it->second));
    if (f_[kBookTitle].empty())
      return fail("the first row of book " + Quoted(id) + " must give its book title");
    HadithBook book;
    book.firstLine = line_;
    if (!plain(kBookTitle, book.title) || !plain(kArabicTitle, book.arabicTitle)) return false;
    if (book.arabicTitle.empty()) book.arabicTitle = book.title;
    books_.push_back(std::move(book));
    bookLines_.emplace(id, line_);
    bookId_ = id;
    bookTitle_ = f_[kBookTitle];
    arabicTitle_ = f_[kArabicTitle];
    bookLine_ = line_;
    kitabLines_.clear();
    kitabLine_ = 0;
    numberLines_.clear();
    return true;
  }

  // The heading's entry number becomes kitabEntry_, which every later bab heading and hadith of
  // this kitab carries in its kitab field. Clearing babLines_ lets bab labels repeat in another
  // kitab.
  bool startKitab() {
    const std::string& id = f_[kKitab];
    if (auto it = kitabLines_.find(id); it != kitabLines_.end())
      return fail("the rows of kitab " + Quoted(id) +
                  " must stand together; the kitab began on line " + std::to_string(it->second));
    if (f_[kKitabTitle].empty())
      return fail("the first row of kitab " + Quoted(id) + " must give its kitab title");
    std::string title;
    if (!plain(kKitabTitle, title)) return false;
    HadithEntry heading;
    heading.kitab = title;
    heading.bab = "0";
    heading.tost = title;
    int number = 0;
    if (!addEntry(std::move(heading), number)) return false;
    books_.back().kitabs.push_back(KitabIndex{number, {}});
    kitabLines_.emplace(id, line_);
    kitabId_ = id;
    kitabTitle_ = f_[kKitabTitle];
    kitabLine_ = line_;
    kitabEntry_ = std::to_string(number);
    babLines_.clear();
    babLine_ = 0;
    return true;
  }

  bool startBab() {
    const std::string& label = f_[kBab];
    const std::string key = FoldIniName(label);
    if (auto it = babLines_.find(key); it != babLines_.end())
      return fail("the rows of bab " + Quoted(label) +
                  " must stand together; the bab began on line " + std::to_string(it->second) +
                  " (bab labels compare without regard to case)");
    // The label is a key of the kitab file.
    if (label.find('=') != std::string::npos)
      return fail("the bab label " + Quoted(label) + " holds \"=\"");
    // label is non-empty here, as add checked. A leading [ or ; would read as a section header or
    // a comment in the kitab file.
    if (label[0] == '[' || label[0] == ';')
      return fail("the bab label " + Quoted(label) + " begins with \"" + label.substr(0, 1) + "\"");
    if (f_[kBabTitle].empty())
      return fail("the first row of bab " + Quoted(label) + " must give its bab title");
    BabIndex bab;
    HadithEntry heading;
    if (!plain(kBab, bab.label) || !plain(kBabTitle, heading.tost)) return false;
    heading.kitab = kitabEntry_;
    // Predicts the number addEntry will give, because the heading must name itself before it is
    // added. For example, with 12 entries the bab heading becomes entry 13 with bab "13".
    const int number = static_cast<int>(books_.back().entries.size()) + 1;
    heading.bab = std::to_string(number);  // a bab heading belongs to itself
    if (!addEntry(std::move(heading), bab.entry)) return false;
    books_.back().kitabs.back().babs.push_back(std::move(bab));
    babLines_.emplace(key, line_);
    babKey_ = key;
    babTitle_ = f_[kBabTitle];
    babLine_ = line_;
    babEntry_ = std::to_string(number);
    return true;
  }

  bool addHadith() {
    const std::string& number = f_[kNumber];
    // A leading 0 is refused outright, so "0" and "07" fail just as values above kMostEntries do.
    const std::optional<long long> wide =
        number.starts_with('0') ? std::nullopt : DigitsNumber(number);
    if (!wide || *wide > kMostEntries)
      return fail("the printed number " + Quoted(number) + " is not a whole number from 1 to " +
                  std::to_string(kMostEntries));
    const int value = static_cast<int>(*wide);
    if (auto [it, fresh] = numberLines_.emplace(value, line_); !fresh)
      return fail("the printed number " + number + " is already used on line " +
                  std::to_string(it->second) + " of this book");
    if (f_[kBody].empty()) return fail("the body column is empty");
    HadithEntry hadith;
    hadith.isHadith = true;
    hadith.hadno = number;
    hadith.kitab = kitabEntry_;
    hadith.bab = babEntry_;
    // The chain may be empty but its marker is always written. #NOTAS# appears only when notes are
    // given.
    hadith.tost = "#SANAD#" + HtmlField(f_[kChain]) + "#MATAN#" + HtmlField(f_[kBody]);
    if (!f_[kNotes].empty()) hadith.tost += "#NOTAS#" + HtmlField(f_[kNotes]);
    // The limit applies to the stored bytes, after conversion and <br> replacement.
    if (hadith.tost.size() > kLongestValue)
      return fail("the hadith text is longer than " + std::to_string(kLongestValue) +
                  " bytes, more than the program reads of one value");
    int entry = 0;
    if (!addEntry(std::move(hadith), entry)) return false;
    books_.back().kitabs.back().babs.back().hadith.push_back(entry);
    HadithBook& book = books_.back();
    ++book.hadithCount;
    if (value > book.highestNumber) book.highestNumber = value;
    return true;
  }

  std::string& error_;
  int line_ = 0;
  std::string f_[kHadithCsvColumns];
  std::vector<HadithBook> books_;
  std::map<std::string, int> bookLines_, kitabLines_, babLines_;
  std::map<int, int> numberLines_;
  std::string bookId_, bookTitle_, arabicTitle_;
  int bookLine_ = 0;
  std::string kitabId_, kitabTitle_, kitabEntry_;
  int kitabLine_ = 0;
  std::string babKey_, babTitle_, babEntry_;
  int babLine_ = 0;
};

}  // namespace

// Fails with a line-numbered message when the CSV cannot be parsed, is empty, has a wrong header
// or has no data rows. After a failure out.books stays empty, since only a successful finish moves
// books into it.
CsvBooks HadithBooksFromCsv(std::string_view utf8, TextSplit split) {
  CsvBooks out;
  CsvTable table = ParseCsv(utf8);
  if (!table.ok()) {
    out.error = table.error;
    return out;
  }
  if (table.records.empty()) {
    out.error = "line 1: the file is empty; its first line must name the columns: " + ColumnList();
    return out;
  }
  const CsvRecord& header = table.records.front();
  bool headerOk = header.fields.size() == kHadithCsvColumns;
  for (size_t i = 0; headerOk && i < header.fields.size(); ++i)
    headerOk = Lower(Trim(header.fields[i])) == kHadithCsvHeader[i];
  if (!headerOk) {
    out.error = "line " + std::to_string(header.line) +
                ": the first line must name the columns: " + ColumnList();
    return out;
  }
  if (table.records.size() == 1) {
    out.error = "line " + std::to_string(header.line) +
                ": the file holds no hadith rows below its header line";
    return out;
  }
  BookCollector collector(out.error);
  for (size_t i = 1; i < table.records.size(); ++i)
    if (!collector.add(table.records[i])) return out;
  collector.finish(split, out.books);
  return out;
}

}  // namespace qalamora
