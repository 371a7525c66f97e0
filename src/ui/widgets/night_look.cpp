/*
 * Switches the whole application between a fixed night palette and the palette saved the first
 * time night was turned on. It then resets every widget's own palette and passes the night page
 * style, or an empty string, to the hook the HTML views register.
 */
#include "ui/widgets/night_look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "night_reading.h"

namespace qalamora {
namespace {

std::function<void(const QString&)>& Hook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

QColor Colour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QPalette NightPalette() {
  QPalette palette;
  const QColor window(0x20, 0x21, 0x24), button(0x2D, 0x2E, 0x30), text = Colour(kNightText);
  const QColor disabled(0x8A, 0x8D, 0x91);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, Colour(kNightBackground));
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, button);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Highlight, QColor(0x2B, 0x5A, 0x8C));
  palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
  palette.setColor(QPalette::Link, Colour(kNightLink));
  palette.setColor(QPalette::BrightText, QColor(0xFF, 0x8A, 0x80));
  // Disabled text in each text role gets the muted placeholder colour, so greyed controls differ
  // from enabled ones.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  return palette;
}

}  // namespace

void ApplyNightLook(bool on) {
  static std::optional<QPalette> day;
  if (on) {
    // Saved only once, so turning night on twice never stores the night palette as the day one.
    if (!day) day = QApplication::palette();
    QApplication::setPalette(NightPalette());
  } else if (day) {
    QApplication::setPalette(*day);
  }
  // Widgets placed into a frame after it was made keep the palette they were
  // given then; an empty palette makes each inherit the new one again.
  for (QWidget* widget : QApplication::allWidgets()) widget->setPalette(QPalette());
  // With no hook set, only the palette changes.
  if (Hook()) Hook()(on ? QString::fromStdString(NightPageStyle()) : QString());
}

void SetNightStyleHook(std::function<void(const QString& css)> hook) { Hook() = std::move(hook); }

}  // namespace qalamora
