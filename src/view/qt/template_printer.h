#pragma once
// Prints a page with the template's header and footer on every sheet.
//
// The engine does all the layout: the header and footer are measured in a
// hidden page, the page itself is laid out as PDF with room left for them,
// then the header and footer of every page number are laid out as PDF too.
// A PDF file is made of those pieces as they are, so its text stays text; a
// printer is given every sheet drawn as a picture of them. All of it is
// asynchronous: finished() tells the outcome.
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QRectF>
#include <memory>

#include "view/qt/pdf_bands.h"
#include "view/qt/print_template.h"

class QPdfDocument;
class QPrinter;
class QTemporaryFile;
class QWebEnginePage;

namespace qalamora {

class TemplatePrinter : public QObject {
  Q_OBJECT

 public:
  TemplatePrinter(QWebEnginePage* page, std::unique_ptr<QPrinter> printer, PrintTemplate parts);
  ~TemplatePrinter() override;

  void start();
  bool busy() const { return busy_; }

 signals:
  void finished(bool success);

 private:
  struct Pdf;

  void measureBands();
  void readBandHeights();
  void printBody();
  void printBands();
  void output();
  void writePdf();
  void drawSheets();
  void finish(bool success);
  // Loads markup into the hidden page, then runs `next`.
  void loadBands(const QString& html, void (TemplatePrinter::*next)());
  // The header and the footer of one page.
  QStringList bandsOf(int page, int pages) const;
  double paintWidthPoints() const;
  BandPlaces bandPlaces() const;

  QPointer<QWebEnginePage> page_;
  std::unique_ptr<QPrinter> printer_;
  PrintTemplate parts_;
  PrintFacts facts_;
  QPageLayout layout_;
  QRectF paintPoints_;  // the printable area of the paper, in points
  QWebEnginePage* bandPage_ = nullptr;
  double headerPoints_ = 0, footerPoints_ = 0;
  std::unique_ptr<Pdf> body_, bands_;
  bool busy_ = false;
};

}  // namespace qalamora
