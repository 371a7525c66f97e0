/*
 * Checks verse keys against the surah table and rewrites them as "verse:surah" references.
 */
#include "quran/verse_key.h"

#include "quran/surah_table.h"
#include "text/before_after.h"
#include "text/number_rules.h"

namespace qalamora {

bool IsVerseKey(std::string_view key) {
  // Only the first underscore splits the key, so "2_5_1" has the verse part "5_1". That part
  // cannot be read as a number, so the key is refused.
  const size_t at = key.find('_');
  if (at == std::string_view::npos) return false;
  const std::string_view surahText = key.substr(0, at), verseText = key.substr(at + 1);
  const int surah = WholeNumber(surahText).value_or(-1),
            verse = WholeNumber(verseText).value_or(-1);
  // Leading zeros would name no INI key of the texts.
  if (std::to_string(surah) != surahText || std::to_string(verse) != verseText) return false;
  // An unknown surah has a verse count of 0, so no verse number can pass. Verse 0 fails the lower
  // bound.
  return verse >= 1 && verse <= SurahVerseCount(surah);
}

std::string KeyToReference(std::string_view key) {
  // The key is not checked: "2_255" gives "255:2", and text with no underscore goes through
  // GetBefore and GetAfter as they stand.
  return GetAfter(key, "_") + ":" + GetBefore(key, "_");
}

}  // namespace qalamora
