#pragma once
// What a printed page is called: the title in its page header, and the PDF
// file name the printer choice suggests.
#include <QString>
#include <QUrl>

namespace qalamora {

// The page's own title; `fallback` when it has none (the engine then gives
// the page's address as its title, which names a temporary file).
QString PrintedTitle(const QString& pageTitle, const QUrl& pageUrl, const QString& fallback);

// The address a page header may show: none for a page of the program's own
// files, which means nothing on paper.
QString PrintedAddress(const QUrl& pageUrl);

// `folder` + "/" + the title made a file name + ".pdf".
QString SuggestedPdfPath(const QString& title, const QString& folder);

// The reader's documents folder; the home folder when it does not exist.
QString DocumentsFolder();

}  // namespace qalamora
