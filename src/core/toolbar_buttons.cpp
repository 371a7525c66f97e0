/*
 * Reads and writes the toolbar look as a setting. One table pairs each enum value with its stored
 * word, so reading and writing use the same words.
 */
#include "toolbar_buttons.h"

#include <string>

#include "storage/data_files.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

constexpr std::string_view kKey = "toolbarbuttons";

struct LookName {
  ToolbarButtons look;
  std::string_view stored;
};
constexpr LookName kNames[] = {{ToolbarButtons::kIcons, "icons"},
                               {ToolbarButtons::kText, "text"},
                               {ToolbarButtons::kBoth, "both"}};

}  // namespace

ToolbarButtons ReadToolbarButtons(const ProgramFolder& folder) {
  const std::string stored = folder.ReadIniValue(kSettingsFile, "config", kKey);
  for (const LookName& name : kNames)
    if (stored == name.stored) return name.look;
  // An empty, missing or unknown stored value gives kBoth.
  return ToolbarButtons::kBoth;
}

bool SetToolbarButtons(const ProgramFolder& folder, ToolbarButtons look) {
  for (const LookName& name : kNames)
    if (name.look == look)
      return folder.WriteIniValue(kSettingsFile, "config", kKey, std::string(name.stored));
  // Reached only for a value outside kNames, and then nothing is written.
  return false;
}

}  // namespace qalamora
