#pragma once
// Night reading in the windows: a dark palette for every window, and the
// night style for every page through the hook the HTML views set.
#include <QString>
#include <functional>

namespace qalamora {

// Switches the application's palette and the pages' style; off brings back
// the palette the program had before.
void ApplyNightLook(bool on);

// Called with the night page style (empty for day); the WebEngine views set it.
void SetNightStyleHook(std::function<void(const QString& css)> hook);

}  // namespace qalamora
