/*
 * Reads every section of the translation information file, each with its keys and values in file
 * order, into plain structs for display. Each value is fetched by its own ReadIniValue call.
 */
#include "quran/translation_info.h"

#include "storage/folder_ini.h"
#include "storage/program_folder.h"

namespace qalamora {

std::vector<TextSource> TextSources(const ProgramFolder& folder) {
  std::vector<TextSource> sources;
  for (std::string& section : IniSections(folder, kTranslationInfoFile)) {
    // The section name is moved into the struct first, so the key lookups below use
    // source.section, not the moved-from loop variable.
    TextSource source{std::move(section), {}};
    for (std::string& key : IniKeys(folder, kTranslationInfoFile, source.section)) {
      std::string value = ReadIniValue(folder, kTranslationInfoFile, source.section, key);
      source.entries.emplace_back(std::move(key), std::move(value));
    }
    sources.push_back(std::move(source));
  }
  return sources;
}

}  // namespace qalamora
