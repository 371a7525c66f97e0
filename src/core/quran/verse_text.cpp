/*
 * Reads one verse of one text. A reference written verse:surah is turned into the surah_verse key
 * and surah file that ReadFile expects. When the catalogue marks a text as coming from the CD, its
 * entry is read from the CD copy instead.
 */
#include "quran/verse_text.h"

#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "storage/data_files.h"
#include "storage/entry_file.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {
namespace {

std::string ReadReference(const ProgramFolder& folder, std::string_view reference,
                          std::string_view text) {
  const std::string verse = GetBefore(reference, ":");
  const std::string surah = GetAfter(reference, ":");
  // The order is reversed here. For example, reference "255:2" becomes key "2_255", read from
  // surah file "2".
  return ReadFile(folder, surah + "_" + verse, text, surah);
}

}  // namespace

std::string GetQuranText(const ProgramFolder& folder, std::string_view reference) {
  return ReadReference(folder, reference, "qur_a");
}

std::string GetQuranTextc(const ProgramFolder& folder, std::string_view reference) {
  return ReadReference(folder, reference, "qurc");
}

std::string GetQuranTExtfromIni(const ProgramFolder& folder, std::string_view section,
                                std::string_view key) {
  // The file is always the "wardan" text's file, whatever section and key are asked for.
  return ReadIniValue(folder, TextFilePath("wardan"), section, key);
}

std::string ReadCdEntry(const ProgramFolder& folder, std::string_view text, std::string_view key) {
  const std::string cd = folder.GetCdPath();
  // Without a CD path the entry path would name a folder at the file system's root.
  if (cd.empty()) return "";
  return ReadFile_simpan(cd + CdEntryPath(text, key));
}

std::string ReadTextEntry(const ProgramFolder& folder, std::string_view text,
                          std::string_view key) {
  // Only the exact catalogue value "1" selects the CD copy. Any other value reads through
  // ReadFile.
  if (CatalogueValue(folder, text, "fromcd") == "1") return ReadCdEntry(folder, text, key);
  // Here the key is already in surah_verse form, so nothing is reordered and the surah file is the
  // part before "_".
  return ReadFile(folder, key, text, GetBefore(key, "_"));
}

}  // namespace qalamora
