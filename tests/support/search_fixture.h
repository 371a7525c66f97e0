#pragma once
// A small program folder for the verse searches: surahs 1 and 112 of an Arabic
// text (vowelled and bare verses, letter variants), an Arabic tafsir, an
// English translation, a hidden text and one in another language.
#include <string>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::test {

// Windows-1256 bytes of the fixture's Arabic words.
inline const std::string kBismillahVowelled =
    "\xC8\xF6\xD3\xFA\xE3\xF6 \xC7\xE1\xE1\xF8\xF3\xE5\xF6";
inline const std::string kAllah = "\xC7\xE1\xE1\xE5";             // plain alif
inline const std::string kRahmaTaMarbuta = "\xD1\xCD\xE3\xC9";    // ends in ta marbuta
inline const std::string kIyyakaHamzaBelow = "\xC5\xED\xC7\xDF";  // alif with hamza below
inline const std::string kAhadHamzaAbove = "\xC3\xCD\xCF";        // alif with hamza above
inline const std::string kQulHuwa = "\xDE\xE1 \xE5\xE6 " + kAllah + " " + kAhadHamzaAbove;

class SearchFolder {
 public:
  SearchFolder() {
    dir.writeIni(
        "/data/textopt.ini",
        {{"qur_real", {{"avail", "1"}, {"listname", "Verse picture"}, {"lang", "ar"}}},
         {"qur_a", {{"avail", "1"}, {"listname", "Arabic"}, {"lang", "ar"}}},
         {"wardan",
          {{"avail", "1"}, {"listname", "English"}, {"lang", "en"}, {"charset", "windows-1256"}}},
         {"hidden", {{"avail", "0"}, {"listname", "Hidden"}, {"lang", "ar"}}},
         {"french", {{"avail", "1"}, {"listname", "French"}, {"lang", "fr"}}},
         {"tafsir", {{"avail", "1"}, {"listname", "Tafsir"}, {"lang", "ar"}}}});
    dir.writeIni("/data/translation/qur_a.ini",
                 {{"1",
                   {{"1_1", kBismillahVowelled},
                    {"1_2", "\xC7\xE1\xCD\xE3\xCF " + kAllah.substr(1)},
                    {"1_3", "\xC7\xE1\xD1\xCD\xE3\xE4"},
                    {"1_4", "\xE3\xC7\xE1\xDF"},
                    {"1_5", kIyyakaHamzaBelow},
                    {"1_6", "\xC7\xE5\xCF\xE4\xC7"},
                    {"1_7", kRahmaTaMarbuta}}},
                  {"112", {{"112_1", kQulHuwa}}}});
    dir.writeIni("/data/translation/tafsir.ini", {{"1", {{"1_1", kAllah + " a/b"}}}});
    dir.writeIni("/data/translation/wardan.ini",
                 {{"1", {{"1_1", "In the Name of God"}, {"1_2", "PRAISE be to God"}}},
                  {"112", {{"112_1", "Say: He is God, the One"}}}});
  }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

}  // namespace qalamora::test
