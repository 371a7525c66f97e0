#pragma once
// The program's HTML view on Qt WebEngine.
#include <QTemporaryFile>
#include <QUrl>
#include <QWebEngineView>
#include <functional>
#include <memory>

#include "html_view.h"

class QPrinter;

namespace qalamora {

class LinkPage;
class TemplatePrinter;

class WebHtmlView : public QWebEngineView, public HtmlView {
  Q_OBJECT

 public:
  explicit WebHtmlView(QWidget* parent = nullptr);
  ~WebHtmlView() override;

  void ShowFile(const std::string& path) override;
  void ShowString(const std::string& html) override;
  void Copy() override;
  void SelectAll() override;
  // Asks for a printer (or a PDF file) and prints in the background; true when
  // printing started. printFinished tells the outcome.
  bool PrintWithTemplate(const std::string& templatePath) override;

  // Folder against which links and pictures of a shown string resolve.
  void setBaseFolder(const QString& folder);

  // Lets the reader pick the printer or PDF file; false when cancelled. The
  // program routes this through its modal dialog opener; tests script it.
  std::function<bool(QPrinter&)> choosePrinter;

 signals:
  void printFinished(bool success);

 protected:
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LinkPage* page_;
  QUrl base_;
  std::unique_ptr<QTemporaryFile> largePage_;
  std::unique_ptr<TemplatePrinter> printer_;
};

}  // namespace qalamora
