#pragma once
// The print template: the header and footer printed around every page.
//
// The template is an HTML file. Its element with id "header" is printed above
// the page and its element with id "footer" below, styled by the template's
// own head. Inside them, elements are filled by their class on every page:
// "title" the title of the printed page, "url" its address, "date" the date
// of printing, "pageNumber" the page's number and "totalPages" the count.
#include <QDateTime>
#include <QString>

namespace qalamora {

struct PrintTemplate {
  QString head;            // the template's head content (its style)
  QString header, footer;  // the two elements, whole
  bool empty() const { return header.isEmpty() && footer.isEmpty(); }
};

// Empty when the file is missing or has neither element.
PrintTemplate ReadPrintTemplate(const QString& fsPath);

struct PrintFacts {
  QString title, url;
  QDateTime when;
  int page = 0, pages = 0;
};

// The element with its fields filled for one page.
QString FillPrintFields(const QString& part, const PrintFacts& facts);

// A page of bands, one after the other, each `widthPx` wide and forced onto a
// sheet of its own when printed.
QString BandsDocument(const PrintTemplate& parts, const QStringList& bands, double widthPx);

}  // namespace qalamora
