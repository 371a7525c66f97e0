#pragma once
// Generated hadith books of 7,000 hadith in 60 kitabs each, written in the
// importer's layout below a program folder: for the benchmark and for the
// window test that reads a book of a real library's size.
#include <string>
#include <vector>

namespace qalamora::test {

inline constexpr int kGeneratedKitabs = 60;
inline constexpr int kGeneratedHadith = 7000;
inline constexpr int kGeneratedLargestKitabHadith = 400;  // the first kitab
inline constexpr int kGeneratedHadithPerBab = 8;

// The entry numbers of one generated book, as the importer numbers them.
struct GeneratedLayout {
  struct Bab {
    int entry;
    std::vector<int> hadith;
  };
  struct Kitab {
    int entry;
    std::vector<Bab> babs;
  };
  std::vector<Kitab> kitabs;
  int entries = 0;
};

const GeneratedLayout& GeneratedBookLayout();

// Writes e-books.ini, config.ini (with the text settings) and `books` books
// named "Generated Book <n>" below `root`. Hadith are numbered 1 to 7000 in
// reading order; kitab titles are an Arabic word and the kitab's entry number.
void WriteGeneratedLibrary(const std::string& root, int books);

}  // namespace qalamora::test
