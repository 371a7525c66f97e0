/*
 * Writes a fixed two-book hadith library from in-code tables and provides a fixture class that
 * holds it. The entry table for book 1 drives the two text files. The kitab, loc, paging, e-books
 * and config files are spelled out by hand and must agree with that table: loc lists entries 3, 4,
 * 5 and 7, and paging maps hadno 12 to 15 onto those same entries.
 */
#pragma once
// A small hadith library written from a table: book 1 with one kitab, two babs
// and five hadith over two text files (the second from entry 5), and book 2,
// hidden, whose config.ini section has no `tos`.
#include <string>
#include <vector>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::test {

// Every field but `number` is the literal INI value, written under the key of the same name.
struct FixtureEntry {
  int number;
  std::string hadith, hadno, kitab, bab, tost;
};

inline const std::vector<FixtureEntry>& BookOneEntries() {
  static const std::vector<FixtureEntry> entries = {
      {1, "0", "0", "Kitab of Tests", "0", "Kitab of Tests"},
      {2, "0", "0", "1", "2", "#SANAD#First Bab"},
      {3, "1", "12", "1", "2", "#SANAD#chain#MATAN#body#NOTAS#note"},
      {4, "1", "13", "1", "2", "plain"},
      {5, "1", "14", "1", "2", "#MATAN#body only"},
      {6, "0", "0", "1", "6", "Second Bab"},
      {7, "1", "15", "1", "6", "#SANAD#c#MATAN#b"},
  };
  return entries;
}

// Writes the library into a program folder that may hold other data.
inline void WriteHadithFixture(const TempFolder& dir) {
  TempFolder::Sections first, second;
  for (const FixtureEntry& e : BookOneEntries()) {
    // Entries 1 to 4 go to tosh1.ini and entries 5 to 7 go to tosh2.ini, matching `tos=5` in
    // config.ini's section for book 1.
    auto& file = e.number < 5 ? first : second;
    file.push_back({std::to_string(e.number),
                    {{"hadith", e.hadith},
                     {"hadno", e.hadno},
                     {"kitab", e.kitab},
                     {"bab", e.bab},
                     {"tost", e.tost}}});
  }
  dir.writeIni("/data/hadith/1/tosh1.ini", first);
  dir.writeIni("/data/hadith/1/tosh2.ini", second);
  // Keys A and B list book 1's babs, which are entries 2 and 6.
  dir.writeIni("/data/hadith/kitab/1.ini", {{"1", {{"A", "2"}, {"B", "6"}}}});
  dir.writeIni("/data/hadith/1/loc.ini",
               {{"2", {{"x1", "3"}, {"x2", "4"}, {"x3", "5"}}}, {"6", {{"x1", "7"}}}});
  dir.writeIni("/data/hadith/1/paging.ini",
               {{"page", {{"12", "3"}, {"13", "4"}, {"14", "5"}, {"15", "7"}}}});
  // Book 2 has inuse=0, a single entry, and a kitab section with no keys.
  dir.writeIni("/data/hadith/2/tosh1.ini", {{"1", {{"hadno", "0"}, {"tost", "Hidden"}}}});
  dir.writeIni("/data/hadith/kitab/2.ini", {{"1", {}}});
  dir.writeIni("/data/hadith/e-books.ini",
               {{"1", {{"inuse", "1"}, {"kitab", "Book One"}, {"comul", "15"}, {"tos", "4"}}},
                {"2", {{"inuse", "0"}, {"kitab", "Hidden Book"}, {"comul", "1"}, {"tos", "0"}}}});
  dir.writeIni("/data/hadith/config.ini",
               {{"indexdoc", {{"1", "2"}, {"2", "1"}}},
                {"dir", {{"1", "Book One Title"}, {"2", "Hidden Title"}}},
                {"1", {{"tos", "5"}, {"arab", "ARAB"}, {"kitab", "Book One"}}},
                {"2", {{"arab", "HIDDEN"}, {"kitab", "Hidden Book"}}},
                {"textset",
                 {{"bg", "white"},
                  {"sanad", "teal"},
                  {"matan", "green"},
                  {"notes", "olive"},
                  {"sunan", "maroon"},
                  {"kitab", "navy"},
                  {"bab", "purple"},
                  {"textsize", "17"},
                  {"gentext", "black"}}}});
}

class HadithFolder {
 public:
  // Members are built in declaration order, so `dir` exists and `folder` is made from its root
  // before this body writes any file.
  HadithFolder() { WriteHadithFixture(dir); }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

}  // namespace qalamora::test
