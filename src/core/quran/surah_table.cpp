/*
 * Holds the 114 surah rows as fixed "number:name:verses:type" strings and answers surah questions
 * by cutting one row at its colons. SurahRow is the only reader of the table. GetThisSurah splits
 * a row into fields, and SurahName, SurahVerseCount, MatchSurahName and TranslateKey are built on
 * it. Verse keys "surah_verse" are split at the underscore with GetBefore and GetAfter. A number
 * WholeNumber cannot read becomes -1, which falls outside 1..114 and so gives an empty row or a
 * zero.
 */
#include "quran/surah_table.h"

#include <array>

#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/text_match.h"

namespace qalamora {
namespace {

// Number:name:verses:type (1 Makiyyah, 2 Madaniyyah). Names are Windows-1256
// bytes: 0x92 is the right single quotation mark, 0x91 the left one.
// clang-format off
constexpr std::array<std::string_view, kSurahCount> kSurahRows = {
    "1:" "al-Fatihah" ":7:1",
    "2:" "al-Baqarah" ":286:2",
    "3:" "Ali \x91" "Imran" ":200:2",
    "4:" "al-Nisa\x92" "" ":176:2",
    "5:" "al-Maidah" ":120:2",
    "6:" "al-An\x92" "aam" ":165:1",
    "7:" "al-A\x92" "raf" ":206:1",
    "8:" "al-Anfaal" ":75:2",
    "9:" "al-Taubah" ":129:2",
    "10:" "Yunus" ":109:1",
    "11:" "Hud" ":123:1",
    "12:" "Yusuf" ":111:1",
    "13:" "al-Ra\x92" "d" ":43:2",
    "14:" "Ibrahim" ":52:1",
    "15:" "al-Hijr" ":99:1",
    "16:" "al-Nahl" ":128:1",
    "17:" "al-Isra\x92" "" ":111:1",
    "18:" "al-Kahfi" ":110:1",
    "19:" "Maryam" ":98:1",
    "20:" "Taha" ":135:1",
    "21:" "al-Anbiya\x92" "" ":112:1",
    "22:" "al-Hajj" ":78:2",
    "23:" "al-Mu\x92" "minun" ":118:1",
    "24:" "al-Nur" ":64:2",
    "25:" "al-Furqan" ":77:1",
    "26:" "al-Syuaara\x92" "" ":227:1",
    "27:" "al-Naml" ":93:1",
    "28:" "al-Qasas" ":88:1",
    "29:" "al-\x91" "Ankabut" ":69:1",
    "30:" "al-Ruum" ":60:1",
    "31:" "Luqmaan" ":34:1",
    "32:" "al-Sajdah" ":30:1",
    "33:" "al-Ahzaab" ":73:2",
    "34:" "Saba\x92" "" ":54:1",
    "35:" "al-Fathir" ":45:1",
    "36:" "Yaasin" ":83:1",
    "37:" "al-Saffaat" ":182:1",
    "38:" "al-Sad" ":88:1",
    "39:" "al-Zumar" ":75:1",
    "40:" "Ghafir" ":85:1",
    "41:" "Fussilat" ":54:1",
    "42:" "al-Syura" ":53:1",
    "43:" "al-Zukhruf" ":89:1",
    "44:" "al-Dukhan" ":59:1",
    "45:" "al-Jathiya" ":37:1",
    "46:" "al-Ahqaf" ":35:1",
    "47:" "Muhammad" ":38:2",
    "48:" "al-Fath" ":29:2",
    "49:" "al-Hujuraat" ":18:2",
    "50:" "Qaaf" ":45:1",
    "51:" "al-Zariyat" ":60:1",
    "52:" "al-Tuur" ":49:1",
    "53:" "al-Najm" ":62:1",
    "54:" "al-Qamar" ":55:1",
    "55:" "al-Rahman" ":78:2",
    "56:" "al-Waqi\x92" "ah" ":96:1",
    "57:" "al-Hadid" ":29:2",
    "58:" "al-Mujadalah" ":22:2",
    "59:" "al-Hasyr" ":24:2",
    "60:" "al-Mumtahinah" ":13:2",
    "61:" "al-Saff" ":14:2",
    "62:" "al-Jumu\x92" "ah" ":11:2",
    "63:" "al-Munafiquun" ":11:2",
    "64:" "al-Taghabun" ":18:2",
    "65:" "al-Talaq" ":12:2",
    "66:" "al-Tahrim" ":12:2",
    "67:" "al-Mulk" ":30:1",
    "68:" "al-Qalam" ":52:1",
    "69:" "al-Haaqqah" ":52:1",
    "70:" "al-Ma\x92" "aarij" ":44:1",
    "71:" "Nuh" ":28:1",
    "72:" "al-Jinn" ":28:1",
    "73:" "al-Muzammil" ":20:1",
    "74:" "al-Muddaththir" ":56:1",
    "75:" "al-Qiyamah" ":40:1",
    "76:" "al-Insan" ":31:2",
    "77:" "al-Mursalaat" ":50:1",
    "78:" "al-Naba\x92" "" ":40:1",
    "79:" "al-Naazi'at" ":46:1",
    "80:" "Abasa" ":42:1",
    "81:" "al-Takwir" ":29:1",
    "82:" "al-Infitar" ":19:1",
    "83:" "al-Mutaffifin" ":36:1",
    "84:" "al-Insyiqaq" ":25:1",
    "85:" "al-Buruj" ":22:1",
    "86:" "al-Tariq" ":17:1",
    "87:" "al-A\x92" "la" ":19:1",
    "88:" "al-Ghashiyah" ":26:1",
    "89:" "al-Fajr" ":30:1",
    "90:" "al-Balad" ":20:1",
    "91:" "al-Syams" ":15:1",
    "92:" "al-Lail" ":21:1",
    "93:" "al-Dhuha" ":11:1",
    "94:" "al-Syarh" ":8:1",
    "95:" "al-Tiin" ":8:1",
    "96:" "al-\x91" "Alaq" ":19:1",
    "97:" "al-Qadr" ":5:1",
    "98:" "al-Bayyinah" ":8:2",
    "99:" "al-Zalzalah" ":8:2",
    "100:" "al-A\x92" "adiyat" ":11:1",
    "101:" "al-Qari\x92" "ah" ":11:1",
    "102:" "al-Takathur" ":8:1",
    "103:" "al-\x91" "Asr" ":3:1",
    "104:" "al-Humazah" ":9:1",
    "105:" "al-Fiil" ":5:1",
    "106:" "Quraisy" ":4:1",
    "107:" "al-Ma\x92" "uun" ":7:1",
    "108:" "al-Kauthar" ":3:1",
    "109:" "Al-Kaafirun" ":6:1",
    "110:" "Al-Nasr" ":3:2",
    "111:" "al-Masad" ":5:1",
    "112:" "al-Ihklas" ":4:1",
    "113:" "al-Falaq" ":5:1",
    "114:" "al-Nas" ":6:1",
};
// clang-format on

}  // namespace

// The range check comes before indexing, so 0, negative numbers and 115 or more read nothing
// outside the array and give an empty view.
std::string_view SurahRow(int surah) {
  if (surah < 1 || surah > kSurahCount) return {};
  // Surah n is stored at index n - 1, so surah 1 is the first row.
  return kSurahRows[static_cast<size_t>(surah - 1)];
}

// Every path through this function starts from SurahRow, so any surah number that cannot be read
// yields "" for every field.
std::string GetThisSurah(int field, std::string_view surah, bool isKey) {
  // With isKey set, only the part before the first underscore is read: "2_255" gives 2. A plain
  // number such as "2" passes through unchanged. Text that is not a number becomes -1.
  const int number =
      WholeNumber(isKey ? std::string_view(GetBefore(surah, "_")) : surah).value_or(-1);
  std::string_view row = SurahRow(number);
  // Fields outside 0..4 are refused here along with unknown surahs, so the colon cutting below
  // only runs on a real row.
  if (row.empty() || field < 0 || field > 4) return "";
  if (field == 0) return std::string(row);
  // This drops one "text:" prefix per field before the wanted one. For "2:al-Baqarah:286:2" and
  // field 3, it drops "2:" and then "al-Baqarah:", leaving "286:2".
  for (int i = 1; i < field; ++i) row.remove_prefix(row.find(':') + 1);
  // For the last field there is no colon left, so find gives npos and substr keeps the rest: field
  // 4 of "286:2" after two cuts is "2".
  return std::string(row.substr(0, row.find(':')));
}

// The number is turned back into text only so that it can go through GetThisSurah's number
// parsing.
std::string SurahName(int surah) { return GetThisSurah(2, std::to_string(surah), false); }

// Outside 1..114 the result is 0 before any parsing. The -1 fallback is reached only if a table
// row's verse field is not a number.
int SurahVerseCount(int surah) {
  return surah < 1 || surah > kSurahCount
             ? 0
             : WholeNumber(GetThisSurah(3, std::to_string(surah), false)).value_or(-1);
}

// Surahs are tried in number order and the first hit wins, so a name that appears inside a later
// name matches the earlier surah.
int MatchSurahName(std::string_view text) {
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    std::string name = SurahName(surah);
    // Only the right quotation mark byte is removed, so "al-Nisa" is matched without it. The left
    // mark in names such as "Ali 'Imran" stays.
    std::erase(name, '\x92');
    if (ContainsText(text, name)) return surah;
  }
  return 0;
}

// The key is not checked: a surah part that names no surah gives an empty name, and the verse text
// is copied as it stands. Mode 2 rebuilds the "verse:surah" reference from the two parts.
std::string TranslateKey(std::string_view key, int mode, std::string_view a, std::string_view b) {
  const std::string surah = GetBefore(key, "_");
  const std::string verse = GetAfter(key, "_");
  const std::string name = GetThisSurah(2, surah, false);
  if (mode == 1) return std::string(a) + " " + verse + " " + std::string(b) + " " + name;
  if (mode == 2) return std::string(b) + " " + name + " " + verse + ":" + surah;
  return "";
}

// Tree keys of surah and juz nodes ("root2", "j1_root_2") hold "roo", so this test gives 0 for
// them before any number is read.
int GetSandV(std::string_view currentKey, bool verse) {
  if (currentKey.find("roo") != std::string_view::npos) return 0;
  const int number =
      WholeNumber(verse ? GetAfter(currentKey, "_") : GetBefore(currentKey, "_")).value_or(-1);
  // A part that cannot be read (-1) is reported as 0, the same as a surah or juz node.
  return number < 0 ? 0 : number;
}

}  // namespace qalamora
