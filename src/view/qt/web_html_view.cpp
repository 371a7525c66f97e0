#include "view/qt/web_html_view.h"

#include <QChildEvent>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineScript>

#include "storage/atomic_file.h"
#include "view/qt/link_page.h"
#include "view/qt/print_name.h"
#include "view/qt/print_template.h"
#include "view/qt/template_printer.h"
#include "view/qt/view_profile.h"

namespace qalamora {
namespace {

// setContent goes through a data URL, which the engine caps at 2 MB; base64
// makes the markup a third larger on the way.
constexpr qsizetype kLargestInlinePage = 1'500'000;

QString FsString(const std::string& programPath) {
  return QString::fromUtf8(ToFsPath(programPath));
}

}  // namespace

WebHtmlView::WebHtmlView(QWidget* parent)
    : QWebEngineView(parent),
      page_(new LinkPage(ViewProfile(), this)),
      base_(QUrl::fromLocalFile(QDir::tempPath() + QLatin1Char('/'))) {
  setPage(page_);
  page_->beforeNavigate = [this](const std::string& url, bool& cancel) {
    if (BeforeNavigate) BeforeNavigate(url, cancel);
  };
  choosePrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
}

WebHtmlView::~WebHtmlView() = default;

void WebHtmlView::childEvent(QChildEvent* event) {
  // The engine's drawing widget, which takes the keys, is created with the first page.
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWebEngineView::childEvent(event);
}

bool WebHtmlView::eventFilter(QObject* watched, QEvent* event) {
  // The engine keeps Escape even when the page has no use for it; a window
  // holding a view closes on Escape like any other window.
  if (event->type() == QEvent::KeyPress && parentWidget()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      QCoreApplication::sendEvent(parentWidget(), key);
      return true;
    }
  }
  return QWebEngineView::eventFilter(watched, event);
}

void WebHtmlView::setBaseFolder(const QString& folder) {
  base_ = QUrl::fromLocalFile(QDir(folder).absolutePath() + QLatin1Char('/'));
}

void WebHtmlView::ShowFile(const std::string& path) {
  const QUrl target = QUrl::fromLocalFile(QDir::cleanPath(FsString(path)));
  // The pages are rewritten in place under the same name; loading the same URL
  // again could be answered from memory.
  if (target == page_->url())
    page_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
  else
    page_->load(target);
}

void WebHtmlView::ShowString(const std::string& html) {
  const QByteArray bytes(html.data(), static_cast<qsizetype>(html.size()));
  if (bytes.size() <= kLargestInlinePage) {
    largePage_.reset();
    // No charset here: the page's META decides, else the profile's Windows-1256.
    page_->setContent(bytes, QStringLiteral("text/html"), base_);
    return;
  }
  auto file =
      std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/qalamora-XXXXXX.htm"));
  if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) return;
  file->close();
  const QUrl target = QUrl::fromLocalFile(file->fileName());
  largePage_ = std::move(file);
  page_->load(target);
}

void WebHtmlView::Copy() {
  // Read from the page rather than through the engine's copy command, which
  // only acts on a focused frame. With nothing selected the reader gets what
  // the page shows, so "copied" is never said of an unchanged clipboard.
  static const QString kSelection = QStringLiteral(
      "(function(){var s=window.getSelection();if(!s||!s.rangeCount||s.isCollapsed)"
      "return document.body?[document.body.innerText,document.body.innerHTML]:null;"
      "var d=document.createElement('div');for(var i=0;i<s.rangeCount;++i)"
      "d.appendChild(s.getRangeAt(i).cloneContents());return [s.toString(),d.innerHTML];})()");
  page_->runJavaScript(kSelection, QWebEngineScript::ApplicationWorld, [](const QVariant& result) {
    const QVariantList parts = result.toList();
    if (parts.size() != 2) return;
    auto* data = new QMimeData;
    data->setText(parts[0].toString());
    data->setHtml(parts[1].toString());
    QGuiApplication::clipboard()->setMimeData(data);
  });
}

void WebHtmlView::SelectAll() {
  // The engine's own command needs a focused frame; the reader may never have clicked the page.
  page_->runJavaScript(QStringLiteral("window.getSelection().selectAllChildren(document.body)"),
                       QWebEngineScript::ApplicationWorld);
}

bool WebHtmlView::PrintWithTemplate(const std::string& templatePath) {
  if (printer_ && printer_->busy()) return false;
  auto target = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // A page of the program's own has no title of its own: the window names
  // what is on show.
  const QString printed = PrintedTitle(title(), url(), window()->windowTitle());
  target->setDocName(printed);
  target->setOutputFileName(SuggestedPdfPath(printed, DocumentsFolder()));
  // The suggestion is for printing to a file; a printer, when there is one,
  // stays the first choice.
  target->setOutputFormat(QPrinter::NativeFormat);
  target->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  if (!choosePrinter || !choosePrinter(*target)) return false;
  printer_ = std::make_unique<TemplatePrinter>(page_, std::move(target),
                                               ReadPrintTemplate(FsString(templatePath)));
  connect(printer_.get(), &TemplatePrinter::finished, this, &WebHtmlView::printFinished);
  printer_->start();
  return true;
}

}  // namespace qalamora
