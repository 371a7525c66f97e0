// The main window comes back where the reader left it.
#include <QGuiApplication>
#include <QScreen>

#include "storage/window_placement.h"
#include "ui/main_window/frm_quran.h"

namespace qalamora {

void frmQuran::RestorePlacement() {
  const std::optional<WindowPlacement> placement = ReadWindowPlacement(folder_);
  bool onScreen = false;
  if (placement) {
    const QRect frame(placement->left, placement->top, placement->width, placement->height);
    for (const QScreen* screen : QGuiApplication::screens())
      onScreen = onScreen || screen->availableGeometry().intersects(frame);
  }
  // The first start, or a screen unplugged since: placed as on a first start
  // rather than opening out of sight.
  if (!onScreen) return PlaceFirstTime();
  setGeometry(placement->left, placement->top, placement->width, placement->height);
  if (placement->maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void frmQuran::PlaceFirstTime() {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown) return;
  const QRect area = shown->availableGeometry();
  const QSize least = minimumSize().expandedTo(minimumSizeHint());
  const WindowPlacement placed = FirstPlacement(
      {area.left(), area.top(), area.width(), area.height(), false}, least.width(), least.height());
  setGeometry(placed.left, placed.top, placed.width, placed.height);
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
