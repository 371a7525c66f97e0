/*
 * Maps hadith keys to a book's files below the hadith folder and reads entries from them. A key
 * <book>_<entry> is split at the first "_", and the entry number is compared with the book's tos
 * in config.ini to choose tosh1.ini or tosh2.ini; every field reader goes through that lookup.
 * GetHadithText adds the printed number and reports entries that cannot be found.
 */
#include "hadith/hadith_store.h"

#include <limits>

#include "storage/cinifile.h"
#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// Never a valid entry number, so it can stand for "not a number".
constexpr int32_t kNotANumber = std::numeric_limits<int32_t>::min();

}  // namespace

// Paths are built by plain concatenation of the folder constants and the book name, with no
// separator added here.
std::string BookFolderPath(std::string_view book) {
  return std::string(kHadithFolder) + std::string(book);
}
std::string KitabFilePath(std::string_view book) {
  return std::string(kKitabFolder) + std::string(book) + ".ini";
}
std::string LocFilePath(std::string_view book) {
  return BookFolderPath(book) + std::string(kHadithLocFile);
}
std::string PagingFilePath(std::string_view book) {
  return BookFolderPath(book) + std::string(kHadithPagingFile);
}
std::string HadithTextFilePath(std::string_view book, int part) {
  return BookFolderPath(book) + std::string(kHadithTextFile) + std::to_string(part) + ".ini";
}

HadithKeyParts SplitHadithKey(std::string_view hadithKey) {
  return {GetBefore(hadithKey, "_"), GetAfter(hadithKey, "_")};
}

std::optional<int32_t> HadithNumber(std::string_view text) {
  const int32_t number = RoundedNumber(text).value_or(kNotANumber);
  if (number == kNotANumber) return std::nullopt;
  return number;
}

std::string GetConfigH(const ProgramFolder& folder, std::string_view section,
                       std::string_view key) {
  return ReadIniValue(folder, kHadithConfigFile, section, key);
}

// The count comes back as the stored text, unparsed.
std::string GetIDocCount(const ProgramFolder& folder, std::string_view book) {
  return GetConfigH(folder, "indexdoc", book);
}

std::optional<HadithEntryPlace> LocateHadithEntry(const ProgramFolder& folder,
                                                  std::string_view hadithKey) {
  const HadithKeyParts parts = SplitHadithKey(hadithKey);
  // A book without a whole-number tos in config.ini cannot locate any of its entries.
  const std::optional<int32_t> tos = HadithNumber(GetConfigH(folder, parts.book, "tos"));
  const std::optional<int32_t> entry = HadithNumber(parts.entry);
  if (!tos || !entry) return std::nullopt;
  // With tos "5000", entry "4999" is in tosh1.ini and "5000" is in tosh2.ini. The section is the
  // entry as written in the key, not the parsed number, so "0123" stays "0123".
  return HadithEntryPlace{HadithTextFilePath(parts.book, *entry < *tos ? 1 : 2), parts.entry};
}

std::optional<std::string> ReadHadithValue(const ProgramFolder& folder, std::string_view hadithKey,
                                           std::string_view field) {
  const std::optional<HadithEntryPlace> place = LocateHadithEntry(folder, hadithKey);
  if (!place) return std::nullopt;
  return ReadIniValue(folder, place->file, place->section, field);
}

std::string GetHadithValue(const ProgramFolder& folder, std::string_view hadithKey,
                           std::string_view field) {
  return ReadHadithValue(folder, hadithKey, field).value_or("");
}

std::string GetHadithKitabName(const ProgramFolder& folder, std::string_view hadithKey) {
  return GetHadithValue(folder, hadithKey, "kitab");
}

Notice HadithTextError(std::string_view hadithKey) {
  return {"Error detected while executing procedure 'GetHadithTExt' with '" +
              std::string(hadithKey) + "'",
          "Error", NoticeIcon::Exclamation};
}

HadithText GetHadithText(const ProgramFolder& folder, std::string_view hadithKey) {
  const std::optional<HadithEntryPlace> place = LocateHadithEntry(folder, hadithKey);
  // An entry its text file does not hold (beyond the book, or a broken index)
  // is as much an error as one that cannot be located.
  if (!place || IniStore::Shared().keys(folder.Path(place->file), place->section).empty())
    return {"Error", HadithTextError(hadithKey)};
  // hadno "0" marks a heading and gets no prefix, but an empty or missing hadno is still prefixed,
  // giving " - " before the text.
  const std::string hadno = ReadIniValue(folder, place->file, place->section, "hadno");
  std::string text = ReadIniValue(folder, place->file, place->section, "tost");
  if (hadno != "0") text = hadno + " - " + text;
  return {std::move(text), std::nullopt};
}

bool SaveKitabName(const ProgramFolder& folder, std::string_view hadithKey,
                   std::string_view title) {
  const std::optional<HadithEntryPlace> place = LocateHadithEntry(folder, hadithKey);
  // The write is tried only when the entry locates; an unlocated key writes nothing and returns
  // false.
  return place && WriteIniValue(folder, place->file, place->section, "kitab", title);
}

}  // namespace qalamora
