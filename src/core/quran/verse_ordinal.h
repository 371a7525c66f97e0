#pragma once
// A verse's place in reading order: 0 for 1:1 up to 6235 for 6:114.
namespace qalamora {

struct SurahVerse {
  int surah = 0, verse = 0;  // both 0 when there is no such verse
};

// -1 when the surah or the verse does not exist.
int VerseOrdinal(int surah, int verse);
SurahVerse VerseAtOrdinal(int ordinal);

}  // namespace qalamora
