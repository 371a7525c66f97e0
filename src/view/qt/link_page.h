#pragma once
// A browser page that tells its owner about every navigation before it happens.
// A URL holding "?" is a command link of a generated page: it is always
// cancelled, and reported once the navigation request has been answered, so a
// command may open modal windows or load another page without running inside
// the engine's callback.
#include <QWebEnginePage>
#include <functional>
#include <string>

namespace qalamora {

class LinkPage : public QWebEnginePage {
  Q_OBJECT

 public:
  LinkPage(QWebEngineProfile* profile, QObject* parent);

  // The URL as the program sees it: percent escapes decoded to their bytes, so
  // a command typed in a Windows-1256 page arrives as Windows-1256 bytes.
  static std::string ProgramUrl(const QUrl& url);

  std::function<void(const std::string& url, bool& cancel)> beforeNavigate;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace qalamora
