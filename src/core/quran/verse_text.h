#pragma once
// One verse read from one text: the Arabic texts the program names itself, the
// default translation, and entries of texts kept on the CD copy.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

// The verse of reference verse:surah from the Arabic text "qur_a" / "qurc",
// with the fallback and error text of ReadFile.
std::string GetQuranText(const ProgramFolder& folder, std::string_view reference);
std::string GetQuranTextc(const ProgramFolder& folder, std::string_view reference);

// A value of the default translation "wardan", empty when absent.
std::string GetQuranTExtfromIni(const ProgramFolder& folder, std::string_view section,
                                std::string_view key);

// The entry file of a text marked as coming from the CD: cd path + "/data/" +
// text + "/" + key + ".s", with the <quran> tags turned green; empty when absent.
std::string ReadCdEntry(const ProgramFolder& folder, std::string_view text, std::string_view key);

// A text's entry for a verse as the single-verse pages show it: from the CD copy
// when the catalogue marks the text "fromcd", else through ReadFile.
std::string ReadTextEntry(const ProgramFolder& folder, std::string_view text, std::string_view key);

}  // namespace qalamora
