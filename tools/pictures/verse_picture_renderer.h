#pragma once
// Draws one verse of the Uthmani text as a picture: right to left, shaped by
// the font's own rules, wrapped to a fixed width, every line the same height.
#include <QFont>
#include <QImage>
#include <QString>

namespace qalamora::data {

struct VersePictureLayout {
  int fontPixels = 30;
  int lineHeight = 60;  // the font's marks reach far above and below its letters
  int textWidth = 720;
  int marginX = 12;
  int marginY = 8;
};

class VersePictureRenderer {
 public:
  // `family` must already be known to the font database.
  explicit VersePictureRenderer(const QString& family, VersePictureLayout layout = {});

  // The verse followed by its number, which the font draws in the verse-end
  // ornament. A verse of one line gets a picture just as wide as its text, so
  // that it sits centred on the page; longer verses are justified.
  // Safe to call from several threads at once.
  QImage render(const QString& text, int verseNumber) const;

 private:
  QString family_;
  VersePictureLayout layout_;
};

}  // namespace qalamora::data
