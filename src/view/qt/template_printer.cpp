/*
 * Prints a web page with a templated header and footer through a chain of asynchronous engine
 * steps. start() takes the title, address, time and page layout. When the template has a header or
 * footer, it first measures both bands in a hidden page. printBody() then lays the page out as
 * PDF, with its top and bottom margins grown by those heights. Once the page count is known, one
 * header and one footer per page are laid out as narrow PDF sheets. output() then either stamps
 * them into the body PDF or draws each sheet as a picture on the printer. The failures checked on
 * the way and the normal end go through finish(), which clears busy_ and emits finished().
 */
#include "view/qt/template_printer.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWebEnginePage>
#include <algorithm>
#include <cmath>

#include "storage/atomic_file.h"
#include "view/qt/pdf_bands.h"
#include "view/qt/print_name.h"
#include "view/qt/view_profile.h"

namespace qalamora {
namespace {

// Sheets for a printer are drawn as pictures; past this nothing visible is gained.
constexpr int kSheetDpi = 300;
// Space between the page body and the header or footer, in points.
constexpr double kGapPoints = 6;
// CSS counts 96 pixels to the inch and PDF 72 points, so a pixel is 0.75 points: a printable width
// of 540 points is laid out 720 pixels wide.
constexpr double kPointsPerCssPixel = 0.75;

}  // namespace

// A PDF the engine produced: its bytes, and the document loaded for drawing.
struct TemplatePrinter::Pdf {
  // Kept as well as loaded, because writePdf hands these bytes to StampBands.
  QByteArray bytes;
  // Declared before the document, so the document is destroyed before the file it reads from goes
  // away.
  QTemporaryFile file;
  QPdfDocument document;

  // Fails on an empty PDF, a short write or failed flush, a load error or zero pages; the && order
  // means the document is only loaded from a fully written file.
  bool load(const QByteArray& pdf) {
    bytes = pdf;
    return !bytes.isEmpty() && file.open() && file.write(bytes) == bytes.size() && file.flush() &&
           document.load(file.fileName()) == QPdfDocument::Error::None && document.pageCount() > 0;
  }
  // On white: the engine leaves the margins transparent, and scaling a
  // transparent edge would draw a grey hairline round the page.
  QImage sheet(int index, int dpi) {
    // The pixel size follows from points at the given dpi: an A4 page of 595 by 842 points at 300
    // dpi renders about 2479 by 3508 pixels.
    const QImage rendered =
        document.render(index, (document.pagePointSize(index) * dpi / 72.0).toSize());
    QImage opaque(rendered.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, rendered);
    return opaque;
  }
};

// page_ is a QPointer, so a page closed while printing reads as null and start() or printBody()
// end in finish(false).
TemplatePrinter::TemplatePrinter(QWebEnginePage* page, std::unique_ptr<QPrinter> printer,
                                 PrintTemplate parts)
    : page_(page), printer_(std::move(printer)), parts_(std::move(parts)) {}

TemplatePrinter::~TemplatePrinter() = default;

// Both band layouts and the band sheets take this width, so the bands share the body's text
// column.
double TemplatePrinter::paintWidthPoints() const { return paintPoints_.width(); }

void TemplatePrinter::start() {
  // Returns before busy_ is set, so a start without a page never reports busy.
  if (!page_) return finish(false);
  busy_ = true;
  // Taken once, so every page shows the same title, address and time.
  facts_.title = printer_->docName();
  facts_.url = PrintedAddress(page_->url());
  facts_.when = QDateTime::currentDateTime();
  // Taken before painting, which sets the margins aside.
  layout_ = printer_->pageLayout();
  paintPoints_ = layout_.paintRect(QPageLayout::Point);
  // Puts the printer's origin at the corner of the paper, which lets drawSheets lay the body
  // sheet, carrying its own margins, over the whole paper.
  printer_->setFullPage(true);
  // Without a header or footer nothing is measured: both heights stay 0 and the body keeps the
  // page's own margins.
  if (parts_.empty()) return printBody();
  // Parented to this printer, so the hidden page goes when it does.
  bandPage_ = new QWebEnginePage(ViewProfile(), this);
  measureBands();
}

QStringList TemplatePrinter::bandsOf(int page, int pages) const {
  PrintFacts facts = facts_;
  facts.page = page;
  facts.pages = pages;
  // Header first and footer second; drawSheets relies on this order when it takes band 2i as a
  // header and 2i+1 as a footer.
  return {FillPrintFields(parts_.header, facts), FillPrintFields(parts_.footer, facts)};
}

void TemplatePrinter::loadBands(const QString& html, void (TemplatePrinter::*next)()) {
  // Shared with the lambda so it can disconnect itself on the first loadFinished; otherwise the
  // second setHtml on the same page would also run the first load's next step.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection =
      connect(bandPage_, &QWebEnginePage::loadFinished, this, [this, connection, next](bool ok) {
        disconnect(*connection);
        if (!ok) return finish(false);
        (this->*next)();
      });
  // Relative references in the template resolve from the root of the file system.
  bandPage_->setHtml(html, QUrl::fromLocalFile(QStringLiteral("/")));
}

void TemplatePrinter::measureBands() {
  // Measured with the widest numbers they will hold.
  loadBands(BandsDocument(parts_, bandsOf(9999, 9999), paintWidthPoints() / kPointsPerCssPixel),
            &TemplatePrinter::readBandHeights);
}

// The measuring document was built from one header and one footer, so any count other than two
// heights is treated as failure.
void TemplatePrinter::readBandHeights() {
  bandPage_->runJavaScript(QStringLiteral("[...document.querySelectorAll('.qalamora-band')].map(b=>"
                                          "b.getBoundingClientRect().height)"),
                           [self = QPointer<TemplatePrinter>(this)](const QVariant& heights) {
                             // The printer may be destroyed before the engine answers; then
                             // nothing is touched.
                             if (!self) return;
                             const QVariantList list = heights.toList();
                             if (list.size() != 2) return self->finish(false);
                             const auto points = [](const QVariant& px) {
                               // Rounded up to a whole pixel before converting: 37.2 pixels
                               // becomes 38, that is 28.5 points, so the room reserved never falls
                               // short.
                               return std::ceil(px.toDouble()) * kPointsPerCssPixel;
                             };
                             self->headerPoints_ = points(list[0]);
                             self->footerPoints_ = points(list[1]);
                             self->printBody();
                           });
}

void TemplatePrinter::printBody() {
  // Checked again, because the page may have closed while the bands were measured.
  if (!page_) return finish(false);
  const QPageLayout& layout = layout_;
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  // The gap is added only for a band that has height. For example, a 28.5-point header with a
  // 42.5-point top margin gives the body a top margin of 42.5 + 28.5 + 6 = 77 points.
  const double top = headerPoints_ > 0 ? headerPoints_ + kGapPoints : 0;
  const double bottom = footerPoints_ > 0 ? footerPoints_ + kGapPoints : 0;
  const QPageLayout body(
      layout.pageSize(), layout.orientation(),
      QMarginsF(margins.left(), margins.top() + top, margins.right(), margins.bottom() + bottom),
      QPageLayout::Point, QMarginsF());
  page_->printToPdf(
      [self = QPointer<TemplatePrinter>(this)](const QByteArray& pdf) {
        if (!self) return;
        self->body_ = std::make_unique<Pdf>();
        if (!self->body_->load(pdf)) return self->finish(false);
        // With no template, no band PDF is made; writePdf then stamps empty band bytes, and
        // drawBand returns at once on a null bands_.
        if (self->parts_.empty()) return self->output();
        QStringList bands;
        const int pages = self->body_->document.pageCount();
        // Two bands per page in header-footer order, so the list holds 2 × pages entries.
        for (int page = 1; page <= pages; ++page) bands << self->bandsOf(page, pages);
        self->loadBands(
            BandsDocument(self->parts_, bands, self->paintWidthPoints() / kPointsPerCssPixel),
            &TemplatePrinter::printBands);
      },
      body);
}

void TemplatePrinter::printBands() {
  // One band to a sheet exactly as wide as the printed area.
  const double height = std::max(headerPoints_, footerPoints_) + 2;
  const QPageLayout sheets(QPageSize(QSizeF(paintWidthPoints(), height), QPageSize::Point),
                           QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
  bandPage_->printToPdf(
      [self = QPointer<TemplatePrinter>(this)](const QByteArray& pdf) {
        if (!self) return;
        self->bands_ = std::make_unique<Pdf>();
        if (!self->bands_->load(pdf)) return self->finish(false);
        self->output();
      },
      sheets);
}

// The header sits at the top of the printable area and the footer ends flush with its bottom. On
// A4 with 42.5-point margins, a 15-point footer starts at 842 − 42.5 − 15 = 784.5 points.
BandPlaces TemplatePrinter::bandPlaces() const {
  const double left = paintPoints_.left(), width = paintPoints_.width();
  return {layout_.fullRect(QPageLayout::Point).size(),
          QRectF(left, paintPoints_.top(), width, headerPoints_),
          QRectF(left, paintPoints_.bottom() - footerPoints_, width, footerPoints_)};
}

void TemplatePrinter::output() {
  // A PDF target keeps the engine's PDF pieces, so its text stays text; any other format is drawn
  // as pictures.
  if (printer_->outputFormat() == QPrinter::PdfFormat) return writePdf();
  drawSheets();
}

void TemplatePrinter::writePdf() {
  const QByteArray pdf =
      StampBands(body_->bytes, bands_ ? bands_->bytes : QByteArray(), bandPlaces());
  // An empty stamped PDF or a failed atomic write both count as failure; encodeName gives the file
  // name in the local file-system encoding.
  finish(!pdf.isEmpty() &&
         WriteFileAtomic(QFile::encodeName(printer_->outputFileName()).toStdString(),
                         std::string_view(pdf.constData(), static_cast<size_t>(pdf.size()))));
}

void TemplatePrinter::drawSheets() {
  QPainter painter;
  // A printer that cannot be opened for painting ends the job as a failure.
  if (!painter.begin(printer_.get())) return finish(false);
  const int resolution = printer_->resolution();
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  // Pictures are made at the lower of 300 dpi and the printer's own resolution: a 1200 dpi printer
  // gets 300 dpi pictures, a 150 dpi one gets 150.
  const int dpi = std::min(kSheetDpi, resolution);
  // Converts points to device pixels: at 1200 dpi a point is about 16.7 device pixels.
  const double pixelsPerPoint = resolution / 72.0;
  const BandPlaces places = bandPlaces();
  // A band's picture holds the band at its top; only that part is drawn.
  const auto drawBand = [&](int index, const QRectF& place) {
    // Skips a missing band PDF, a band sheet past the end of it, and a band of no height.
    if (!bands_ || index >= bands_->document.pageCount() || place.height() <= 0) return;
    const QImage band = bands_->sheet(index, dpi);
    // Only the band's own height is taken from the taller sheet: 28.5 points at 300 dpi is about
    // 119 rows of the picture.
    const QRectF source(0, 0, band.width(), place.height() * dpi / 72.0);
    painter.drawImage(QRectF(place.topLeft() * pixelsPerPoint, place.size() * pixelsPerPoint), band,
                      source);
  };
  const int pages = body_->document.pageCount();
  for (int index = 0; index < pages; ++index) {
    // A new page goes between sheets, never before the first.
    if (index > 0) printer_->newPage();
    // The body sheet has the paper's size with its margins inside, so it is stretched over the
    // whole paper rectangle.
    painter.drawImage(paper, body_->sheet(index, dpi));
    drawBand(2 * index, places.header);
    drawBand(2 * index + 1, places.footer);
  }
  // The outcome is painter.end(), which completes the print job.
  finish(painter.end());
}

void TemplatePrinter::finish(bool success) {
  // busy_ is cleared before the signal, so a handler may start another print at once.
  busy_ = false;
  emit finished(success);
}

}  // namespace qalamora
