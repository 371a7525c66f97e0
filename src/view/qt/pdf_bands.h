#pragma once
// Lays the header and footer bands over the pages of a PDF as they are, text
// and all, so a printed file can still be searched and copied from.
#include <QByteArray>
#include <QRectF>
#include <QSizeF>

namespace qalamora {

// Where the bands go on every sheet, in points from the paper's top left.
struct BandPlaces {
  QSizeF paper;
  QRectF header, footer;
};

// Page 2i of `bands` goes over page i of `body` in the header's place, page
// 2i + 1 in the footer's. A band page holds its band at its top: only that
// part, as tall as the place, is drawn. Without `bands` the body is kept as it
// is. Empty when either PDF cannot be read.
QByteArray StampBands(const QByteArray& body, const QByteArray& bands, const BandPlaces& places);

}  // namespace qalamora
