/*
 * Reads an HTML print template and cuts out its head and the elements whose ids are header and
 * footer, using regular expressions. FillPrintFields replaces the content of elements whose class
 * names a field with the page's facts. BandsDocument stacks filled bands into one document, a page
 * per band, for rendering.
 */
#include "view/qt/print_template.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "text/windows1256.h"

namespace qalamora {
namespace {

QString Decode(const QByteArray& bytes) {
  static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-8"),
                                       QRegularExpression::CaseInsensitiveOption);
  // The bytes, read as Latin-1, are searched for a UTF-8 charset declaration; any other file is
  // taken as Windows-1256.
  if (utf8.match(QString::fromLatin1(bytes)).hasMatch()) return QString::fromUtf8(bytes);
  return QString::fromStdString(
      Windows1256ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// The first element carrying the id, whole. The template is our own file: its
// header and footer hold no nested element of their own tag.
QString Element(const QString& html, const QString& id) {
  const QRegularExpression element(
      QStringLiteral("<([a-z][a-z0-9]*)\\b[^>]*\\bid\\s*=\\s*[\"']?%1[\"']?[^>]*>.*?</\\1\\s*>")
          .arg(id),
      kOptions);
  // No matching element gives an empty string.
  return element.match(html).captured(0);
}

QString Head(const QString& html) {
  static const QRegularExpression head(QStringLiteral("<head\\b[^>]*>(.*?)</head\\s*>"), kOptions);
  return head.match(html).captured(1);
}

QString Fill(QString part, const QString& field, const QString& value) {
  const QRegularExpression element(
      QStringLiteral(
          "(<([a-z][a-z0-9]*)\\b[^>]*\\bclass\\s*=\\s*[\"']?%1[\"']?[^>]*>).*?(</\\2\\s*>)")
          .arg(field),
      kOptions);
  // Every matching element is filled, keeping its open and close tags as groups 1 and 3;
  // backslashes in the value are doubled because the replacement reads \1 and \3 as group
  // references.
  return part.replace(element,
                      QStringLiteral("\\1") +
                          QString(value).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) +
                          QStringLiteral("\\3"));
}

}  // namespace

PrintTemplate ReadPrintTemplate(const QString& fsPath) {
  QFile file(fsPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = Decode(file.readAll());
  PrintTemplate parts{Head(html), Element(html, QStringLiteral("header")),
                      Element(html, QStringLiteral("footer"))};
  if (parts.empty()) return {};
  return parts;
}

QString FillPrintFields(const QString& part, const PrintFacts& facts) {
  const QLocale locale;
  QString out = Fill(part, QStringLiteral("title"), facts.title.toHtmlEscaped());
  out = Fill(out, QStringLiteral("url"), facts.url.toHtmlEscaped());
  // Title and address are HTML-escaped; the date uses the default locale's short format, and the
  // page numbers are plain digits.
  out = Fill(out, QStringLiteral("date"), locale.toString(facts.when.date(), QLocale::ShortFormat));
  out = Fill(out, QStringLiteral("pageNumber"), QString::number(facts.page));
  return Fill(out, QStringLiteral("totalPages"), QString::number(facts.pages));
}

QString BandsDocument(const PrintTemplate& parts, const QStringList& bands, double widthPx) {
  // The copies keep their ids: the template's id rules style every one of them.
  QString body;
  for (const QString& band : bands)
    body += QStringLiteral("<div class=\"qalamora-band\">") + band + QStringLiteral("</div>");
  // The body is fixed to the given pixel width and each band ends with a page break, so band i
  // renders alone on page i; the clearing pseudo-element keeps floated content inside its band.
  return QStringLiteral("<html><head>") + parts.head +
         QStringLiteral(
             "<style>html,body{margin:0;padding:0}body{width:%1px}"
             ".qalamora-band{break-after:page;overflow:hidden}"
             ".qalamora-band::after{content:'';display:block;clear:both}</style></head><body>")
             .arg(widthPx) +
         body + QStringLiteral("</body></html>");
}

}  // namespace qalamora
