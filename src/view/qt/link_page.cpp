/*
 * Turns each navigation the reader starts into a beforeNavigate call with the decoded URL, which
 * the owner may cancel.
 */
#include "view/qt/link_page.h"

#include <QPointer>
#include <QTimer>

namespace qalamora {

LinkPage::LinkPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

std::string LinkPage::ProgramUrl(const QUrl& url) {
  const QByteArray encoded = url.toEncoded();
  const qsizetype mark = encoded.indexOf('?');
  // Without a '?' the whole URL is decoded in one piece; otherwise the parts either side of the
  // first raw '?' are decoded apart and rejoined with it.
  if (mark < 0) return QByteArray::fromPercentEncoding(encoded).toStdString();
  return QByteArray::fromPercentEncoding(encoded.left(mark)).toStdString() + "?" +
         QByteArray::fromPercentEncoding(encoded.mid(mark + 1)).toStdString();
}

bool LinkPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  Q_UNUSED(isMainFrame);
  // Pages the program loads itself are not the reader's navigations.
  if (type == NavigationTypeTyped || type == NavigationTypeReload ||
      type == NavigationTypeBackForward)
    return true;
  std::string target = ProgramUrl(url);
  if (target.find('?') != std::string::npos) {
    // The guarded pointer drops the report if the page is gone before the timer fires; the cancel
    // value set by the owner is not used.
    QTimer::singleShot(0, this, [page = QPointer<LinkPage>(this), target] {
      if (page && page->beforeNavigate) {
        bool cancel = true;
        page->beforeNavigate(target, cancel);
      }
    });
    return false;
  }
  bool cancel = false;
  if (beforeNavigate) beforeNavigate(target, cancel);
  return !cancel;
}

}  // namespace qalamora
