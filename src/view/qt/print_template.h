#pragma once
// The print template: the header and footer printed around every page.
//
// The template is an HTML file; the content of its element with id "header"
// and of its element with id "footer" are drawn above and below each page.
// Inside them the print codes stand for the page being printed: &w the page
// title, &u its address, &d the date, &t the time, &p the page number, &P the
// number of pages, && an ampersand.
#include <QDateTime>
#include <QString>

namespace qalamora {

struct PrintTemplate {
  QString header, footer;
};

// Both parts empty when the file is missing or has neither element.
PrintTemplate ReadPrintTemplate(const QString& fsPath);

struct PrintFacts {
  QString title, url;
  QDateTime when;
  int page = 0, pages = 0;
};

// The part with its print codes replaced.
QString FillPrintCodes(const QString& part, const PrintFacts& facts);

}  // namespace qalamora
