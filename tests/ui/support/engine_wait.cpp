/*
 * Blocks a test until the browser engine answers. RunJs spins the event loop until the script's
 * callback has stored a result. WaitLoaded spins it until any spied load reports success.
 */
#include "support/engine_wait.h"

#include <QTest>

#include "view/qt/web_html_view.h"

namespace qalamora::test {

QVariant RunJs(WebHtmlView& view, const QString& script) {
  QVariant result;
  bool done = false;
  view.page()->runJavaScript(script, [&](const QVariant& v) {
    result = v;
    done = true;
  });
  if (!QTest::qWaitFor([&] { return done; }, 10000)) return QStringLiteral("<no answer>");
  return result;
}

bool WaitLoaded(QSignalSpy& loads) {
  return QTest::qWaitFor(
      [&] {
        for (const auto& args : loads)
          if (args.at(0).toBool()) return true;
        return false;
      },
      20000);
}

}  // namespace qalamora::test
