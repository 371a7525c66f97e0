#pragma once
// The fixed table of the 114 surahs and the two ways of naming a verse:
// the verse key "surah_verse" (2_255) and the reference "verse:surah" (255:2).
#include <string>
#include <string_view>

namespace qalamora {

inline constexpr int kSurahCount = 114;
inline constexpr int kVerseCount = 6236;

// The row text "number:name:verses:type"; empty outside 1..114.
std::string_view SurahRow(int surah);

// Field 0 = the whole row, 1 = number, 2 = name, 3 = verse count, 4 = type.
// `surah` is a surah number, or a verse key when `isKey` is set. Empty when
// the surah does not exist.
std::string GetThisSurah(int field, std::string_view surah, bool isKey);
std::string SurahName(int surah);
int SurahVerseCount(int surah);  // 0 outside 1..114

// The first surah whose name (without ’) holds the text, ignoring case; 0 if none.
int MatchSurahName(std::string_view text);

// Mode 1: A + " " + verse + " " + B + " " + name; mode 2: B + " " + name + " " +
// verse + ":" + surah; other modes: empty.
std::string TranslateKey(std::string_view key, int mode, std::string_view a, std::string_view b);

// Surah (verse = false) or verse number of the current key; 0 when a surah,
// juz or stretch node is current.
int GetSandV(std::string_view currentKey, bool verse);

}  // namespace qalamora
