#pragma once
// How the main window's toolbar buttons show: "toolbarbuttons" of section
// "config", "icons", "text" or "both" (icon above text, the default). Any
// other stored value reads as the default.
#include <string_view>

namespace qalamora {

class ProgramFolder;

enum class ToolbarButtons { kIcons, kText, kBoth };

ToolbarButtons ReadToolbarButtons(const ProgramFolder& folder);
bool SetToolbarButtons(const ProgramFolder& folder, ToolbarButtons look);

}  // namespace qalamora
