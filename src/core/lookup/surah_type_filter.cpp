/*
 * Builds one lookup query that names every verse of each surah whose table type matches, runs it
 * through performLOOKUP, and sets the message shown with the result.
 */
#include "lookup/surah_type_filter.h"

#include "quran/surah_table.h"

namespace qalamora {

SurahTypeFilter CreateLookupMadMak(const ProgramFolder& folder, std::string_view type) {
  SurahTypeFilter filter;
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    const std::string number = std::to_string(surah);
    if (GetThisSurah(4, number, false) != type) continue;
    if (!filter.query.empty()) filter.query += ";";
    // A surah numbered 2 whose column 3 reads 286 adds "1-286:2".
    filter.query += "1-" + GetThisSurah(3, number, false) + ":" + number;
  }
  filter.result = performLOOKUP(folder, filter.query);
  const std::string name = type == "1" ? "Makiyyah" : "Madaniyyah";
  filter.notice = {"All " + name + " Surahs has been loaded into your lookup result.", name,
                   NoticeIcon::Information};
  return filter;
}

}  // namespace qalamora
