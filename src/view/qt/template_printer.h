#pragma once
// Prints a page with the template's header and footer on every sheet. The
// engine lays the page out as PDF, leaving room at top and bottom; each sheet
// is then drawn on the printer (or PDF file) with the header and footer filled
// in for its page number. The engine works asynchronously: finished() tells
// the outcome.
#include <QObject>
#include <QPointer>
#include <memory>

#include "view/qt/print_template.h"

class QPrinter;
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
  void drawSheets(const QByteArray& pdf);
  void finish(bool success);

  QPointer<QWebEnginePage> page_;
  std::unique_ptr<QPrinter> printer_;
  PrintTemplate parts_;
  PrintFacts facts_;
  double headerPoints_ = 0, footerPoints_ = 0;
  bool busy_ = false;
};

}  // namespace qalamora
