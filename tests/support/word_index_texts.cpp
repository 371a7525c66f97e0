/*
 * Writes qur_a.ini and qurc.ini with a section for each surah and a line for every verse in the
 * surah table, skipping only `missingKey`.
 */
#include "support/word_index_texts.h"

#include <string>

#include "quran/surah_table.h"
#include "text/windows1256.h"

namespace qalamora::test {
namespace {

std::string W(const char* utf8) { return Utf8ToWindows1256(utf8).value(); }

}  // namespace

void WriteStandInQuranTexts(const TempFolder& folder, std::string_view missingKey) {
  static const char* const kLetters[] = {"ب", "ت", "ج", "د", "ر", "س", "ع", "ق", "ك", "ن"};
  std::string qurA, qurc;
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    qurA += "[" + std::to_string(surah) + "]\r\n";
    qurc += "[" + std::to_string(surah) + "]\r\n";
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
      const std::string key = std::to_string(surah) + "_" + std::to_string(verse);
      if (key == missingKey) continue;
      // The letters come from surah % 10, verse % 10 and verse / 10 % 10, so words repeat: 2_155
      // and 2_255 both get letters 2, 5, 5.
      const std::string word =
          W(kLetters[surah % 10]) + W(kLetters[verse % 10]) + W(kLetters[verse / 10 % 10]);
      // qur_a's line carries the vowel marks; qurc's line is the same without them.
      qurA += key + "=" + W("مِن ") + word + W("َ") + "\r\n";
      qurc += key + "=" + W("من ") + word + "\r\n";
    }
  }
  folder.write("/data/translation/qur_a.ini", qurA);
  folder.write("/data/translation/qurc.ini", qurc);
}

}  // namespace qalamora::test
