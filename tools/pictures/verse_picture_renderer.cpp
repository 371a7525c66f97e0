#include "pictures/verse_picture_renderer.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace qalamora::data {
namespace {

QString ArabicIndicNumber(int number) {
  QString digits;
  for (const QChar c : QString::number(number)) digits += QChar(0x0660 + c.digitValue());
  return digits;
}

const QList<QRgb>& GreyPalette() {
  static const QList<QRgb> palette = [] {
    QList<QRgb> greys;
    for (int i = 0; i < 16; ++i) greys.append(qRgb(i * 17, i * 17, i * 17));
    return greys;
  }();
  return palette;
}

}  // namespace

VersePictureRenderer::VersePictureRenderer(const QString& family, VersePictureLayout layout)
    : family_(family), layout_(layout) {}

QImage VersePictureRenderer::render(const QString& text, int verseNumber) const {
  QFont font(family_);  // a copy per call: fonts are not shared across threads
  font.setPixelSize(layout_.fontPixels);

  // A no-break space keeps the number with the last word.
  QTextLayout textLayout(text + QChar(0x00A0) + ArabicIndicNumber(verseNumber), font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignJustify);
  option.setWrapMode(QTextOption::WordWrap);
  textLayout.setTextOption(option);

  textLayout.beginLayout();
  int lines = 0;
  qreal lastWidth = 0;
  for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
    line.setLineWidth(layout_.textWidth);
    const qreal top = lines * layout_.lineHeight + (layout_.lineHeight - line.height()) / 2;
    line.setPosition(QPointF(0, top));
    lastWidth = line.naturalTextWidth();
    ++lines;
  }
  textLayout.endLayout();

  // A lone line is laid out flush right in the full width; cut away what is left of it.
  const int usedWidth = lines == 1 ? qCeil(lastWidth) : layout_.textWidth;
  QImage image(usedWidth + 2 * layout_.marginX,
               qMax(lines, 1) * layout_.lineHeight + 2 * layout_.marginY, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  textLayout.draw(&painter,
                  QPointF(layout_.marginX - (layout_.textWidth - usedWidth), layout_.marginY));
  painter.end();
  // Black on white: sixteen greys keep the smoothed edges at a fraction of the size.
  return image.convertToFormat(QImage::Format_Indexed8, GreyPalette(), Qt::ThresholdDither);
}

}  // namespace qalamora::data
