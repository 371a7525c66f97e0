#pragma once
// For the run script on a machine without a display: once the start-up verse
// is on screen, save a picture of the main window and end the program.
#include <QString>

class QWidget;

namespace qalamora {

class WebHtmlView;

// Waits for the view's first page (at most `timeoutMs`), lets it paint, saves
// the window as a PNG at `path` and quits the application with 0 (1 when the
// picture cannot be written). Nothing is asked and nothing is saved.
void ScreenshotWhenShown(QWidget& window, WebHtmlView* view, const QString& path,
                         int timeoutMs = 20000);

}  // namespace qalamora
