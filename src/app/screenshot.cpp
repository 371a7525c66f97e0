/*
 * Sets two triggers, the view's first successful load and a timeout. Both lead to a single delayed
 * grab of the window, because the shared flag lets only the first trigger schedule it.
 */
#include "screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "view/qt/web_html_view.h"

namespace qalamora {

void ScreenshotWhenShown(QWidget& window, WebHtmlView* view, const QString& path, int timeoutMs) {
  auto taken = std::make_shared<bool>(false);
  const auto take = [&window, path, taken] {
    if (*taken) return;
    *taken = true;
    // The engine paints a moment after the load is reported.
    QTimer::singleShot(700, &window, [&window, path] {
      const bool saved = window.grab().save(path, "PNG");
      std::printf("%s\n", qPrintable(saved ? path : QStringLiteral("could not write ") + path));
      std::fflush(stdout);
      QApplication::exit(saved ? 0 : 1);
    });
  };
  if (view)
    QObject::connect(view, &QWebEngineView::loadFinished, &window, [take](bool ok) {
      if (ok) take();
    });
  // The timer covers a missing view and a load that never succeeds. Either way the 700 ms paint
  // delay still follows.
  QTimer::singleShot(timeoutMs, &window, take);
}

}  // namespace qalamora
