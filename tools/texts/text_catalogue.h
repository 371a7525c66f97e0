#pragma once
// The catalogue of verse texts "/data/textopt.ini" and the translation notes
// "\data\trn.ini": where the files are and what a section holds.
#include <array>
#include <string>
#include <string_view>

#include "common/shipped_ini.h"
#include "storage/data_files.h"

namespace qalamora::data {

inline constexpr std::string_view kPictureText = "qur_real";

// Every key of a catalogue section, in the order the build writes them.
inline constexpr std::array<std::string_view, 9> kCatalogueKeys = {
    "avail", "listname", "regname", "inuse", "fromcd", "lang", "multi", "charset", "dir"};

struct CatalogueEntry {
  std::string name{};                 // section name and text file name
  std::string listname{}, regname{};  // Windows-1256 bytes
  std::string lang{}, dir{};
  std::string charset = "windows-1256";
  std::string multi = "1";
  std::string inuse = "0";
  std::string avail = "1";
  std::string fromcd = "0";
};

IniSection ToSection(const CatalogueEntry& entry);

// The translation notes of one text: what the About window and help show.
struct TextNotes {
  std::string name{};   // section name, as in the catalogue
  std::string title{};  // display name
  std::string translator{};
  std::string language{};
  std::string source{};  // package and version, or the imported file
  std::string licence{};
  std::string encoding{};  // "windows-1256" or "utf-8"
  std::string changes{};   // what was changed from the source
  std::string note{};      // anything else a reader should know; may be empty
  std::string notice{};    // licence notice the source requires; may be empty
  std::string link{};      // where the source keeps its updates; may be empty
};

IniSection ToSection(const TextNotes& notes);

}  // namespace qalamora::data
