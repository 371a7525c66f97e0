#include "ui/widgets/web_link.h"

#include <QProcess>
#include <QStandardPaths>

#include "ui/widgets/prompter.h"

namespace qalamora {

bool OpenWebAddress(Prompter& prompter, const QString& address) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    prompter.Warn(QStringLiteral("Unable to open your web browser: xdg-open is not installed on "
                                 "this system. Please open this address yourself: ") +
                      address,
                  QStringLiteral("Web Browser"));
    return false;
  }
  // Detached: the program neither waits for the browser nor ends it when it quits.
  return QProcess::startDetached(opener, {address});
}

}  // namespace qalamora
