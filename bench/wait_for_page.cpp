/*
 * Runs start, then a local event loop until loadFinished reports success or a 20-second
 * single-shot timer quits the loop, and returns whether a page loaded.
 */
#include "wait_for_page.h"

#include <QEventLoop>
#include <QTimer>

#include "view/qt/web_html_view.h"

namespace qalamora {

bool WaitForPage(WebHtmlView& view, const std::function<void()>& start) {
  QEventLoop loop;
  bool loaded = false;
  const auto connection =
      QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        if (!ok) return;
        loaded = true;
        loop.quit();
      });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  start();
  // Skipped when start already loaded the page, since a quit made before exec does not end a later
  // exec.
  if (!loaded) loop.exec();
  QObject::disconnect(connection);
  return loaded;
}

}  // namespace qalamora
