#pragma once
// Waiting on the real browser engine in tests: scripts answer and pages load
// asynchronously.
#include <QSignalSpy>
#include <QString>
#include <QVariant>

namespace qalamora {
class WebHtmlView;
}

namespace qalamora::test {

// The script's result, or "<no answer>" after ten seconds.
QVariant RunJs(WebHtmlView& view, const QString& script);
// True once the spied loadFinished signal has reported a successful load.
bool WaitLoaded(QSignalSpy& loads);

}  // namespace qalamora::test
