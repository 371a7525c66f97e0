#include "view/qt/print_template.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "text/windows1256.h"

namespace qalamora {
namespace {

QString Decode(const QByteArray& bytes) {
  static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-8"),
                                       QRegularExpression::CaseInsensitiveOption);
  if (utf8.match(QString::fromLatin1(bytes)).hasMatch()) return QString::fromUtf8(bytes);
  return QString::fromStdString(
      Windows1256ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

// Inner HTML of the first element carrying the id; the template is our own
// file, so its header and footer hold no nested element of their own tag.
QString ElementContent(const QString& html, const QString& id) {
  const QRegularExpression element(
      QStringLiteral("<([a-z][a-z0-9]*)\\b[^>]*\\bid\\s*=\\s*[\"']?%1[\"']?[^>]*>(.*?)</\\1\\s*>")
          .arg(id),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = element.match(html);
  return match.hasMatch() ? match.captured(2).trimmed() : QString();
}

}  // namespace

PrintTemplate ReadPrintTemplate(const QString& fsPath) {
  QFile file(fsPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = Decode(file.readAll());
  return {ElementContent(html, QStringLiteral("header")),
          ElementContent(html, QStringLiteral("footer"))};
}

QString FillPrintCodes(const QString& part, const PrintFacts& facts) {
  QString out;
  out.reserve(part.size());
  const QLocale locale;
  for (qsizetype i = 0; i < part.size(); ++i) {
    const QChar c = part[i];
    if (c != QLatin1Char('&') || i + 1 >= part.size()) {
      out += c;
      continue;
    }
    const QChar code = part[i + 1];
    // "&deg;" and the like are entities, not codes.
    const bool entity =
        i + 2 < part.size() && (part[i + 2].isLetterOrNumber() || part[i + 2] == u'#');
    QString value;
    bool known = !entity || code == QLatin1Char('&');
    switch (code.unicode()) {
      case 'w':
        value = facts.title.toHtmlEscaped();
        break;
      case 'u':
        value = facts.url.toHtmlEscaped();
        break;
      case 'd':
        value = locale.toString(facts.when.date(), QLocale::ShortFormat);
        break;
      case 't':
        value = locale.toString(facts.when.time(), QLocale::ShortFormat);
        break;
      case 'p':
        value = QString::number(facts.page);
        break;
      case 'P':
        value = QString::number(facts.pages);
        break;
      case '&':
        value = QStringLiteral("&amp;");
        break;
      default:
        known = false;
    }
    if (!known) {
      out += c;
      continue;
    }
    out += value;
    ++i;
  }
  return out;
}

}  // namespace qalamora
