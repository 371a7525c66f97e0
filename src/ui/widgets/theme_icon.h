#pragma once
// Icons of the desktop's icon theme, by their freedesktop names. A desktop
// whose theme lacks a name, or no desktop theme at all (a bare X server, the
// offscreen tests), falls back to the theme the set-up installs.
#include <QIcon>

namespace qalamora {

inline constexpr const char* kFallbackIconTheme = "Adwaita";

// A null icon for a name no theme holds: the button then shows its text.
QIcon ThemeIcon(const char* name);

}  // namespace qalamora
