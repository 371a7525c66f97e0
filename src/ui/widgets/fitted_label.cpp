/*
 * Shrinks the label's font in half-point steps until the text fits, on every text change and
 * resize.
 */
#include "ui/widgets/fitted_label.h"

#include <QFontMetrics>

#include "ui/widgets/plain_text.h"
namespace qalamora {
namespace {

constexpr qreal kSmallestPointSize = 7;

}  // namespace

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void FittedLabel::setText(const QString& text) {
  QLabel::setText(text);
  setToolTip(PlainToolTip(text));
  Fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void FittedLabel::Fit() {
  // Starts from the parent's font rather than the label's, so a widened label lets its text grow
  // back.
  QFont font = parentWidget() ? parentWidget()->font() : QLabel::font();
  const int room = contentsRect().width();
  while (font.pointSizeF() > kSmallestPointSize &&
         QFontMetrics(font).horizontalAdvance(text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  setFont(font);
}

}  // namespace qalamora
