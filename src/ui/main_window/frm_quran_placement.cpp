// The main window comes back where the reader left it.
#include <QGuiApplication>
#include <QScreen>

#include "storage/window_placement.h"
#include "ui/main_window/frm_quran.h"

namespace qalamora {

void frmQuran::RestorePlacement() {
  const std::optional<WindowPlacement> placement = ReadWindowPlacement(folder_);
  if (!placement) return;
  const QRect frame(placement->left, placement->top, placement->width, placement->height);
  // A screen unplugged since: the window stays where the system puts it
  // rather than opening out of sight.
  bool onScreen = false;
  for (const QScreen* screen : QGuiApplication::screens())
    onScreen = onScreen || screen->availableGeometry().intersects(frame);
  if (!onScreen) return;
  setGeometry(frame);
  if (placement->maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmQuran::SavePlacement() {
  // The normal frame is kept under a maximised one, so un-maximising next
  // time gives back the reader's own size.
  const QRect frame = isMaximized() ? normalGeometry() : geometry();
  if (frame.isEmpty()) return;
  WriteWindowPlacement(folder_,
                       {frame.left(), frame.top(), frame.width(), frame.height(), isMaximized()});
}

}  // namespace qalamora
