#pragma once
// One hadith book as the library stores it: numbered entries (kitab headings,
// bab headings, hadith) and the indexes that list them. Texts are Windows-1256.
#include <string>
#include <vector>

namespace qalamora {

// Entry numbers and printed numbers are 32-bit whole numbers in the program.
inline constexpr int kMostEntries = 2147483647;
// A book with more entries than this keeps them in two text files.
inline constexpr int kEntriesInOneTextFile = 3000;

struct HadithEntry {
  bool isHadith = false;
  std::string hadno = "0";  // printed number; "0" for a heading
  // A kitab heading holds its title here; every other entry the entry number
  // of its kitab heading, which the search pages follow to find the title.
  std::string kitab;
  // The entry number of the bab heading the entry belongs to ("0" for a kitab heading).
  std::string bab;
  std::string tost;  // the text, HTML-ready, with the #SANAD#/#MATAN#/#NOTAS# markers
};

struct BabIndex {
  std::string label;  // key in the kitab file, shown as "Bab <label>"
  int entry = 0;      // the bab heading
  std::vector<int> hadith;
};

struct KitabIndex {
  int entry = 0;  // the kitab heading
  std::vector<BabIndex> babs;
};

struct HadithBook {
  int firstLine = 0;                 // line of its source where the book begins
  std::string title;                 // list name, window captions, statistics
  std::string arabicTitle;           // printed in the hadith page header
  std::vector<HadithEntry> entries;  // entry number n is entries[n - 1]
  std::vector<KitabIndex> kitabs;
  int hadithCount = 0;
  int highestNumber = 0;
  int textFiles = 1;        // 1: tosh1.ini only; 2: tosh1.ini and tosh2.ini
  int secondFileStart = 0;  // first entry number kept in tosh2.ini (config.ini `tos`)
};

}  // namespace qalamora
