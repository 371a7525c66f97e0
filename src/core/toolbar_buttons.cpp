#include "toolbar_buttons.h"

#include <string>

#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {
namespace {

struct LookName {
  ToolbarButtons look;
  std::string_view stored;
};
constexpr LookName kNames[] = {{ToolbarButtons::kIcons, "icons"},
                               {ToolbarButtons::kText, "text"},
                               {ToolbarButtons::kBoth, "both"}};

const LookName* Named(std::string_view stored) {
  for (const LookName& name : kNames)
    if (stored == name.stored) return &name;
  return nullptr;
}

}  // namespace

ToolbarButtons ReadToolbarButtons(const ProgramFolder& folder) {
  const LookName* name = Named(ReadSetting(folder, Setting::kToolbarButtons));
  if (!name) name = Named(DefaultOf(Setting::kToolbarButtons));
  return name->look;
}

bool SetToolbarButtons(const ProgramFolder& folder, ToolbarButtons look) {
  for (const LookName& name : kNames)
    if (name.look == look) return WriteSetting(folder, Setting::kToolbarButtons, name.stored);
  return false;
}

}  // namespace qalamora
