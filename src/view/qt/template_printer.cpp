#include "view/qt/template_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QWebEnginePage>
#include <algorithm>

namespace qalamora {
namespace {

// Sheets are drawn as pictures; past this the files grow without a visible gain.
constexpr int kSheetDpi = 300;
// Space between the page body and the header or footer, in points.
constexpr double kGapPoints = 6;

struct Part {
  QTextDocument document;
  Part(const QString& html, QPrinter& printer, double widthPixels) {
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(widthPixels);
  }
  double height() const { return document.isEmpty() ? 0 : document.size().height(); }
};

double PixelsToPoints(double pixels, const QPrinter& printer) {
  return pixels * 72.0 / printer.resolution();
}

}  // namespace

TemplatePrinter::TemplatePrinter(QWebEnginePage* page, std::unique_ptr<QPrinter> printer,
                                 PrintTemplate parts)
    : page_(page), printer_(std::move(printer)), parts_(std::move(parts)) {}

TemplatePrinter::~TemplatePrinter() = default;

void TemplatePrinter::start() {
  if (!page_) return finish(false);
  busy_ = true;
  facts_.title = page_->title();
  facts_.url = page_->url().toString(QUrl::PreferLocalFile);
  facts_.when = QDateTime::currentDateTime();
  printer_->setFullPage(true);

  // The header and footer take as much room as their text at the widest page number.
  const QPageLayout layout = printer_->pageLayout();
  const double width = layout.paintRectPixels(printer_->resolution()).width();
  PrintFacts widest = facts_;
  widest.page = widest.pages = 9999;
  const Part header(FillPrintCodes(parts_.header, widest), *printer_, width);
  const Part footer(FillPrintCodes(parts_.footer, widest), *printer_, width);
  headerPoints_ = header.height() > 0 ? PixelsToPoints(header.height(), *printer_) + kGapPoints : 0;
  footerPoints_ = footer.height() > 0 ? PixelsToPoints(footer.height(), *printer_) + kGapPoints : 0;

  const QMarginsF margins = layout.margins(QPageLayout::Point);
  const QPageLayout body(layout.pageSize(), layout.orientation(),
                         QMarginsF(margins.left(), margins.top() + headerPoints_, margins.right(),
                                   margins.bottom() + footerPoints_),
                         QPageLayout::Point, QMarginsF());
  page_->printToPdf(
      [self = QPointer<TemplatePrinter>(this)](const QByteArray& pdf) {
        if (self) self->drawSheets(pdf);
      },
      body);
}

void TemplatePrinter::drawSheets(const QByteArray& pdf) {
  if (pdf.isEmpty()) return finish(false);
  QTemporaryFile file;
  if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) return finish(false);
  QPdfDocument document;
  if (document.load(file.fileName()) != QPdfDocument::Error::None || document.pageCount() < 1)
    return finish(false);

  QPainter painter;
  if (!painter.begin(printer_.get())) return finish(false);
  const int resolution = printer_->resolution();
  const QRectF sheet = printer_->paperRect(QPrinter::DevicePixel);
  const QRectF paintable = printer_->pageLayout().paintRectPixels(resolution);
  const int dpi = std::min(kSheetDpi, resolution);
  facts_.pages = document.pageCount();
  for (int index = 0; index < document.pageCount(); ++index) {
    if (index > 0) printer_->newPage();
    const QSizeF points = document.pagePointSize(index);
    const QImage picture = document.render(index, (points * dpi / 72.0).toSize());
    painter.drawImage(QRectF(sheet.topLeft(), QSizeF(sheet.width(), sheet.height())), picture);

    facts_.page = index + 1;
    Part header(FillPrintCodes(parts_.header, facts_), *printer_, paintable.width());
    Part footer(FillPrintCodes(parts_.footer, facts_), *printer_, paintable.width());
    painter.save();
    painter.translate(paintable.topLeft());
    header.document.drawContents(&painter);
    painter.restore();
    painter.save();
    painter.translate(paintable.left(), paintable.bottom() - footer.height());
    footer.document.drawContents(&painter);
    painter.restore();
  }
  finish(painter.end());
}

void TemplatePrinter::finish(bool success) {
  busy_ = false;
  emit finished(success);
}

}  // namespace qalamora
