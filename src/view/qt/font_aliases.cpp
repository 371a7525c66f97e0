#include "view/qt/font_aliases.h"

#include <QFontDatabase>
#include <QStringList>

namespace qalamora {
namespace {

// An installed font: its family, PostScript stem, and the style words of its
// regular, bold, italic and bold italic faces.
struct Installed {
  const char* family;
  const char* postscript;
  const char* styles[4];
};

constexpr Installed kAmiri{"Amiri", "Amiri", {" Regular", " Bold", " Slanted", " Bold Slanted"}};
constexpr Installed kLiberationSans{
    "Liberation Sans", "LiberationSans", {"", " Bold", " Italic", " Bold Italic"}};
constexpr Installed kLiberationSerif{
    "Liberation Serif", "LiberationSerif", {"", " Bold", " Italic", " Bold Italic"}};
constexpr Installed kLiberationMono{
    "Liberation Mono", "LiberationMono", {"", " Bold", " Italic", " Bold Italic"}};
constexpr Installed kDejaVuSans{
    "DejaVu Sans", "DejaVuSans", {"", " Bold", " Oblique", " Bold Oblique"}};

struct Alias {
  const char* family;  // as the pages name it
  const Installed& installed;
};

// Amiri is a Naskh face like the one the Arabic pages were designed for;
// Liberation is metric-compatible with the Windows core fonts and comes close
// to Tahoma's widths, which the narrow panels of the main window need; DejaVu
// Sans is the wide humanist sans closest to Verdana.
constexpr Alias kAliases[] = {
    {"traditional arabic", kAmiri},        {"Arial", kLiberationSans},
    {"Tahoma", kLiberationSans},           {"Verdana", kDejaVuSans},
    {"Times New Roman", kLiberationSerif}, {"Courier New", kLiberationMono},
};

constexpr const char* kWeights[4] = {"normal", "bold", "normal", "bold"};
constexpr const char* kStyles[4] = {"normal", "normal", "italic", "italic"};

QString PostScriptName(const Installed& font, int face) {
  const QString style = QString::fromLatin1(font.styles[face]).remove(QLatin1Char(' '));
  return QString::fromLatin1(font.postscript) +
         (style.isEmpty() ? QString() : QLatin1Char('-') + style);
}

}  // namespace

QString FontAliasStyle() {
  QString css;
  for (const Alias& alias : kAliases) {
    for (int face = 0; face < 4; ++face) {
      const QString full = QString::fromLatin1(alias.installed.family) +
                           QString::fromLatin1(alias.installed.styles[face]);
      css +=
          QStringLiteral(
              "@font-face{font-family:\"%1\";font-weight:%2;font-style:%3;"
              "src:local(\"%4\"),local(\"%5\");}\n")
              .arg(QString::fromLatin1(alias.family), QString::fromLatin1(kWeights[face]),
                   QString::fromLatin1(kStyles[face]), full, PostScriptName(alias.installed, face));
    }
  }
  // The default text of pages that name no font, as the pages were made for:
  // a Times face for Latin, a Naskh face for Arabic. Pictures (the verse
  // pictures) are never wider than the view, so a right-to-left page needs no
  // sideways scrolling. No specificity, so any rule of a page wins.
  css += QStringLiteral(
      ":where(html){font-family:\"Times New Roman\",\"traditional arabic\",serif}\n"
      ":where(img){max-width:100%}\n");
  return css;
}

QString WidgetFontFamily(const QString& named) {
  if (QFontDatabase::hasFamily(named)) return named;
  for (const Alias& alias : kAliases)
    if (named.compare(QLatin1String(alias.family), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(alias.installed.family);
  return named;
}

}  // namespace qalamora
