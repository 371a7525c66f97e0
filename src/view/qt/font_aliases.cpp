#include "view/qt/font_aliases.h"

#include <QFont>
#include <QStringList>

namespace qalamora {
namespace {

struct Face {
  const char* weight;
  const char* style;
  const char* suffix;  // appended to the full name of the installed font
};

struct Alias {
  const char* family;      // as the pages name it
  const char* installed;   // family of the installed font
  const char* postscript;  // its PostScript name stem
  Face faces[4];
};

// Amiri is a Naskh face like the one the Arabic pages were designed for;
// Liberation is metric-compatible with the Windows core fonts; DejaVu Sans is
// the wide humanist sans closest to Tahoma and Verdana.
constexpr Alias kAliases[] = {
    {"traditional arabic",
     "Amiri",
     "Amiri",
     {{"normal", "normal", " Regular"},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Slanted"},
      {"bold", "italic", " Bold Slanted"}}},
    {"Arial",
     "Liberation Sans",
     "LiberationSans",
     {{"normal", "normal", ""},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Italic"},
      {"bold", "italic", " Bold Italic"}}},
    {"Tahoma",
     "DejaVu Sans",
     "DejaVuSans",
     {{"normal", "normal", ""},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Oblique"},
      {"bold", "italic", " Bold Oblique"}}},
    {"Verdana",
     "DejaVu Sans",
     "DejaVuSans",
     {{"normal", "normal", ""},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Oblique"},
      {"bold", "italic", " Bold Oblique"}}},
    {"Times New Roman",
     "Liberation Serif",
     "LiberationSerif",
     {{"normal", "normal", ""},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Italic"},
      {"bold", "italic", " Bold Italic"}}},
    {"Courier New",
     "Liberation Mono",
     "LiberationMono",
     {{"normal", "normal", ""},
      {"bold", "normal", " Bold"},
      {"normal", "italic", " Italic"},
      {"bold", "italic", " Bold Italic"}}},
};

QString PostScriptName(const Alias& alias, const Face& face) {
  QString style = QString::fromLatin1(face.suffix).remove(QLatin1Char(' '));
  if (style.isEmpty()) return QString::fromLatin1(alias.postscript);
  return QString::fromLatin1(alias.postscript) + QLatin1Char('-') + style;
}

}  // namespace

QString FontAliasStyle() {
  QString css;
  for (const Alias& alias : kAliases) {
    for (const Face& face : alias.faces) {
      const QString full = QString::fromLatin1(alias.installed) + QString::fromLatin1(face.suffix);
      css += QStringLiteral(
                 "@font-face{font-family:\"%1\";font-weight:%2;font-style:%3;"
                 "src:local(\"%4\"),local(\"%5\");}\n")
                 .arg(QString::fromLatin1(alias.family), QString::fromLatin1(face.weight),
                      QString::fromLatin1(face.style), full, PostScriptName(alias, face));
    }
  }
  return css;
}

void InstallWidgetFontSubstitutions() {
  for (const Alias& alias : kAliases)
    QFont::insertSubstitution(QString::fromLatin1(alias.family),
                              QString::fromLatin1(alias.installed));
}

}  // namespace qalamora
