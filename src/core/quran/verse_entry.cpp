/*
 * Reads one verse entry from a text's INI file and strips slashes. When the value is empty, it
 * falls back to a recovered entry file and then to a fixed error paragraph.
 */
#include "quran/verse_entry.h"

#include "storage/data_files.h"
#include "storage/entry_file.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"

namespace qalamora {

std::string ReadFile(const ProgramFolder& folder, std::string_view key, std::string_view name,
                     std::string_view section) {
  const std::string entry = ReadIniValue(folder, TextFilePath(name), section, key);
  // A missing key and an empty value both read as empty here and both take the fallback path.
  if (entry.empty()) return EmptyEntryText(folder, key, name);
  // Only the INI value has "/" and "\" removed. The recovered file's text and the error paragraph
  // are returned as read.
  return WithoutSlashes(entry);
}

std::string EmptyEntryText(const ProgramFolder& folder, std::string_view key,
                           std::string_view name) {
  // The recovered entry is read first, and the error paragraph is used only when that read gives
  // nothing.
  std::string fallback = ReadFile_simpan(folder.Path(RecoveredEntryPath(name, key)));
  if (!fallback.empty()) return fallback;
  return std::string(kEntryReadError);
}

std::string WithoutSlashes(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value)
    if (c != '/' && c != '\\') out.push_back(c);
  return out;
}

}  // namespace qalamora
