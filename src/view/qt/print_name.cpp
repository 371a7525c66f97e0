/*
 * Derives print names from a page: the header title and address, a PDF file name made from the
 * title, and the folder it is suggested in.
 */
#include "view/qt/print_name.h"

#include <QDir>
#include <QStandardPaths>

namespace qalamora {
namespace {

// Long enough for any caption the program gives, short for every file system.
constexpr qsizetype kLongestName = 120;

}  // namespace

QString PrintedTitle(const QString& pageTitle, const QUrl& pageUrl, const QString& fallback) {
  const QString title = pageTitle.trimmed();
  // A title equal to the page's address, or one parsing as a file or data URL, counts as no title.
  const bool address = title.isEmpty() || title == pageUrl.toString() ||
                       title == pageUrl.toDisplayString() ||
                       QUrl(title).scheme() == QLatin1String("file") ||
                       QUrl(title).scheme() == QLatin1String("data");
  return address ? fallback.trimmed() : title;
}

QString PrintedAddress(const QUrl& pageUrl) {
  if (pageUrl.isLocalFile() || pageUrl.scheme() == QLatin1String("data")) return {};
  return pageUrl.toString();
}

QString SuggestedPdfPath(const QString& title, const QString& folder) {
  QString name;
  for (const QChar c : title) {
    // What no file system takes, and what a shell or a URL would misread.
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
      name += QLatin1Char('-');
    else
      name += c;
  }
  // Runs of whitespace collapse to one space before the name is cut to 120 characters, and leading
  // dots are dropped so the file is not hidden; "a/b: c" becomes "a-b- c.pdf".
  name = name.simplified().left(kLongestName).trimmed();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  if (name.isEmpty()) name = QStringLiteral("Qalamora");
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

}  // namespace qalamora
