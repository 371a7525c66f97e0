/*
 * Creates or completes the reader's settings INI file in the program folder. The defaults come
 * partly from the text catalogue: one key counts the catalogue sections whose "inuse" is "1", and
 * another records whether the picture text is in use. EnsureSettingsFile writes the whole default
 * document when no file exists. Otherwise it adds only the keys that are absent, so values the
 * reader already has are kept.
 */
#include "settings_file.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "text_catalogue.h"

namespace qalamora::data {

// Every catalogue section is counted, the picture text included; a catalogue with three sections,
// two of them "inuse=1", gives trnselected "2".
std::vector<IniSection> DefaultSettings(const IniDocument& catalogue) {
  int selected = 0;
  for (const std::string& section : catalogue.sections())
    if (catalogue.value(section, "inuse").value_or("") == "1") ++selected;
  const bool picture = catalogue.value(kPictureText, "inuse").value_or("") == "1";
  return {
      {"config",
       {{"cdpath", ""},
        {"navjuz", "0"},
        {"pnginuse", picture ? "1" : "0"},
        {"trnselected", std::to_string(selected)},
        {"singlewpng", "0"},
        {"extwquran", "1"},
        {"extractpng", "0"}}},
      {"settings",
       {{"ajamfonttype", "Arial"},
        {"arabfontsize", "28"},
        {"ajamfontsize", "20"},
        {"ajamfontcolor", "blue"},
        {"arabfontcolor", "black"},
        {"backgroundcolor", "white"}}},
      {"execute", {{"verse", "1_1"}, {"tran", "0"}, {"cabhead", ""}, {"bmark", "0"}}},
  };
}

WriteResult EnsureSettingsFile(const std::string& root) {
  const std::string path = root + std::string(kSettingsFile);
  const auto defaults = DefaultSettings(ReadIniDocument(root + std::string(kCatalogueFile)));
  std::error_code error;
  if (!std::filesystem::exists(ToFsPath(path), error))
    return WriteIfChanged(path, ComposeIni(defaults));
  std::string bytes;
  if (!ReadWholeFile(ToFsPath(path), bytes))
    return WriteResult::kFailed;  // never replace what we cannot read
  IniDocument settings(bytes);
  bool added = false;
  for (const auto& section : defaults)
    for (const auto& [key, value] : section.keys)
      if (!settings.value(section.name, key))
        added = settings.set(section.name, key, value) || added;
  // When nothing was added the file is not rewritten, so its time is kept.
  return added ? WriteIfChanged(path, settings.bytes()) : WriteResult::kUnchanged;
}

}  // namespace qalamora::data
