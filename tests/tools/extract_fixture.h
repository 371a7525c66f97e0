#pragma once
// A small stand-in for what tools/texts/extract.mjs writes: every source the
// build reads, with short verses, so the text build runs without node.
#include <string>

#include "quran/surah_table.h"
#include "support/temp_folder.h"
#include "texts/shipped_texts.h"

namespace qalamora::test {

inline std::string ExtractFixtureVerse(const data::ShippedText& text, int surah, int verse) {
  const std::string n = std::to_string(surah) + ":" + std::to_string(verse);
  // Every verse of both tanzil sources gets the same line. The clean line is the min line without
  // its marks.
  if (text.source == "tanzil-simple-min") return "بِسمِ اللَّهِ الرَّحمـٰنِ ۖ ذٰلِكَ";
  if (text.source == "tanzil-simple-clean") return "بسم الله الرحمن ۖ ذلك";
  // For example, surah 2 verse 255 reads "Verse 2:255" in a Windows-1256 text and "Verse 2:255
  // Lām" in any other.
  return text.options.encoding == data::TextEncoding::kWindows1256 ? "Verse " + n
                                                                   : "Verse " + n + " Lām";
}

inline void WriteExtractFixture(const TempFolder& folder, const std::string& dir) {
  for (const auto& text : data::ShippedTexts()) {
    std::string tsv;
    for (int s = 1; s <= kSurahCount; ++s)
      for (int v = 1; v <= SurahVerseCount(s); ++v)
        tsv += std::to_string(s) + "\t" + std::to_string(v) + "\t" +
               ExtractFixtureVerse(text, s, v) + "\n";
    folder.write(dir + "/" + std::string(text.source) + ".tsv", tsv);
  }
  folder.write(dir + "/versions.tsv", "@ghoran/text\t0.0.8\tMIT\nquran-db\t1.2.4\tISC\n");
  // starts[j] holds the surah and verse where juz j+1 begins. The first line written is "1\t1\t1".
  const int starts[30][2] = {{1, 1},   {2, 142}, {2, 253}, {3, 93},  {4, 24},  {4, 148},
                             {5, 82},  {6, 111}, {7, 88},  {8, 41},  {9, 93},  {11, 6},
                             {12, 53}, {15, 1},  {17, 1},  {18, 75}, {21, 1},  {23, 1},
                             {25, 21}, {27, 56}, {29, 46}, {33, 31}, {36, 28}, {39, 32},
                             {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1}};
  std::string juz;
  for (int j = 0; j < 30; ++j)
    juz += std::to_string(j + 1) + "\t" + std::to_string(starts[j][0]) + "\t" +
           std::to_string(starts[j][1]) + "\n";
  folder.write(dir + "/juz.tsv", juz);
}

}  // namespace qalamora::test
