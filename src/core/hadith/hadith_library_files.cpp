/*
 * Renders one imported book's files and records the book in the book list and the configuration.
 * BookFiles builds the kitab, loc, paging and text files from the entry numbers the CSV importer
 * assigned. The Put functions change in-memory IniDocuments that the importer writes afterwards.
 */
#include "hadith/hadith_library_files.h"

#include <map>
#include <optional>
#include <utility>

#include "hadith/hadith_settings.h"
#include "storage/ini_writer.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// Every value goes through StoredIniValue before it is set.
void Set(IniDocument& doc, const std::string& section, const std::string& key,
         std::string_view value) {
  doc.set(section, key, StoredIniValue(value));
}

}  // namespace

std::string BookFolder(int book) { return std::string(kHadithFolder) + std::to_string(book); }
std::string KitabFile(int book) {
  return std::string(kKitabFolder) + std::to_string(book) + ".ini";
}
std::string TextFile(int book, int n) {
  return BookFolder(book) + "/tosh" + std::to_string(n) + ".ini";
}

// The kitab file has one section per kitab heading entry, with each bab label as a key naming its
// bab heading entry. loc.ini has one section per bab heading entry, with keys x1, x2... naming its
// hadith entries in file order.
std::vector<LibraryFile> BookFiles(const HadithBook& book, int number) {
  IniFileWriter kitabs, loc, paging, text[2];
  for (const KitabIndex& kitab : book.kitabs) {
    kitabs.Section(std::to_string(kitab.entry));
    for (const BabIndex& bab : kitab.babs) {
      kitabs.Key(bab.label, std::to_string(bab.entry));
      loc.Section(std::to_string(bab.entry));
      for (size_t i = 0; i < bab.hadith.size(); ++i)
        loc.Key("x" + std::to_string(i + 1), std::to_string(bab.hadith[i]));
    }
  }
  // paging.ini in printed-number order reads best by hand.
  std::map<int, int> pages;
  // std::map orders the keys by printed number. emplace keeps the first entry if a number repeats,
  // though the importer refuses repeats within a book.
  for (size_t i = 0; i < book.entries.size(); ++i) {
    const HadithEntry& entry = book.entries[i];
    if (!entry.isHadith) continue;
    // The importer let through printed numbers from 1 to kMostEntries only.
    if (const std::optional<int> hadno = WholeNumber(entry.hadno))
      pages.emplace(*hadno, static_cast<int>(i + 1));
  }
  paging.Section("page");
  for (const auto& [hadno, entry] : pages) paging.Key(std::to_string(hadno), std::to_string(entry));
  for (size_t i = 0; i < book.entries.size(); ++i) {
    const int entryNumber = static_cast<int>(i + 1);
    const HadithEntry& entry = book.entries[i];
    // Entries below secondFileStart go to tosh1 and the rest to tosh2. With one text file,
    // secondFileStart lies past the last entry.
    IniFileWriter& file = text[entryNumber < book.secondFileStart ? 0 : 1];
    file.Section(std::to_string(entryNumber));
    file.Key("hadith", entry.isHadith ? "1" : "0");
    file.Key("hadno", entry.hadno);
    file.Key("kitab", entry.kitab);
    file.Key("bab", entry.bab);
    file.Key("tost", entry.tost);
  }
  std::vector<LibraryFile> files = {
      {KitabFile(number), kitabs.Take()},
      {BookFolder(number) + "/loc.ini", loc.Take()},
      {BookFolder(number) + "/paging.ini", paging.Take()},
      {TextFile(number, 1), text[0].Take()},
  };
  // Four files are always returned, plus a fifth for the second text file.
  if (book.textFiles == 2) files.push_back({TextFile(number, 2), text[1].Take()});
  return files;
}

void PutBookInList(IniDocument& list, const HadithBook& book, int number) {
  const std::string section = std::to_string(number);
  // An inuse value already in the section is kept. comul takes the highest printed number and tos
  // the hadith count, headings excluded.
  if (!list.value(section, "inuse")) Set(list, section, "inuse", "1");
  Set(list, section, "kitab", book.title);
  Set(list, section, "comul", std::to_string(book.highestNumber));
  Set(list, section, "tos", std::to_string(book.hadithCount));
}

// indexdoc and dir are keyed by book number inside shared sections. The book's own section takes
// tos as secondFileStart, unlike tos in the book list.
void PutBookInConfig(IniDocument& config, const HadithBook& book, int number) {
  const std::string section = std::to_string(number);
  Set(config, "indexdoc", section, std::to_string(book.textFiles));
  Set(config, "dir", section, book.title);
  Set(config, section, "tos", std::to_string(book.secondFileStart));
  Set(config, section, "arab", book.arabicTitle);
  Set(config, section, "kitab", book.title);
}

void PutMissingTextSettings(IniDocument& config) {
  for (const HadithSettingRow& row : HadithSettingsTable())
    if (!config.value(kHadithTextSection, row.key))
      Set(config, std::string(kHadithTextSection), std::string(row.key), row.defaultValue);
}

}  // namespace qalamora
