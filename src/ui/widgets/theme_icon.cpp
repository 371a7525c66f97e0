#include "ui/widgets/theme_icon.h"

#include <QStandardPaths>

namespace qalamora {
namespace {

// Without a desktop's platform theme Qt knows neither where icon themes live
// nor which one to use; under a desktop, its own theme stays first.
void FindIconThemes() {
  QStringList paths = QIcon::themeSearchPaths();
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    if (!paths.contains(data + QStringLiteral("/icons"))) paths << data + QStringLiteral("/icons");
  QIcon::setThemeSearchPaths(paths);
  const QString fallback = QString::fromLatin1(kFallbackIconTheme);
  QIcon::setFallbackThemeName(fallback);
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(fallback);
}

}  // namespace

QIcon ThemeIcon(const char* name) {
  // Once, before the first look-up: the loader keeps what it found.
  static const bool found = (FindIconThemes(), true);
  (void)found;
  return QIcon::fromTheme(QString::fromLatin1(name));
}

}  // namespace qalamora
