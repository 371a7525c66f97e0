/*
 * Builds an HTML map of one surah. A heading gives its name, its Makiyyah or Madaniyyah type and
 * its verse count. A table follows with one linked cell per verse.
 */
#include "quran/surah_map.h"

#include "quran/surah_table.h"
#include "text/before_after.h"

namespace qalamora {

std::string CreateSurahMap(int surah, std::string_view currentKey) {
  const int verses = SurahVerseCount(surah);
  // A surah with a verse count of 0 yields an empty string instead of a page.
  if (verses == 0) return "";
  const std::string number = std::to_string(surah);
  // A value of "1" from GetThisSurah marks the surah Makiyyah. Any other value marks it
  // Madaniyyah.
  const std::string type = GetThisSurah(4, number, false) == "1" ? "Makiyyah" : "Madaniyyah";
  // The verse part of the key ("255" for 2_255) picks the cell drawn in the current colour.
  const std::string currentVerse = GetAfter(currentKey, "_");
  std::string page =
      "<html><head><style>body {font-family:tahoma} a {color:black;text-decoration:none} a:hover "
      "{color:blue;text-decoration:underline}</style></head><body><b><font size='2'>Map "
      "Visualizing for Surah " +
      SurahName(surah) + "</font></b><font size='2'><br>This surah is " + type + " and contains " +
      std::to_string(verses) +
      " verses.</font><hr size=1><BR><table border='1' width='100%' height='64' "
      "style='border-collapse: "
      "collapse' cellspacing='3' cellpadding='2'>";
  // Five cells go in each row, and column returns to 1 after the fifth closes the row. With 7
  // verses, one row holds 1-5 and the next starts with 6 and 7.
  int column = 1;
  for (int verse = 1; verse <= verses; ++verse) {
    const std::string v = std::to_string(verse);
    if (column == 1) page += "<tr>";
    // Each cell links to "?" plus the verse key, for example "?2_255".
    page += "<td style='font-family: Tahoma; font-size: 8pt' valign='top'  bgcolor='" +
            std::string(v == currentVerse ? "#E2FCE3" : "#D7D7D7") +
            "' height='80' width='55'><a title='Click to view this verse' href=?" + number + "_" +
            v + ">" + v + "</a></td>";
    if (column == 5) {
      page += "</tr>";
      column = 1;
    } else {
      ++column;
    }
  }
  return page + "</table></body></html>";
}

}  // namespace qalamora
