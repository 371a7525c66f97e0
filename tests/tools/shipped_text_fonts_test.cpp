// Every shipped text must show in letters, not boxes, on a machine with only
// the fonts the set-up installs: some installed font holds each letter of the
// language's own name for itself, written in the text's script.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLocale>
#include <QRawFont>
#include <QString>
#include <vector>

#include "texts/shipped_texts.h"

namespace qalamora::data {
namespace {

class InstalledFonts {
 public:
  InstalledFonts() {
    for (const QString& family : QFontDatabase::families()) {
      QRawFont raw = QRawFont::fromFont(QFont(family));
      if (raw.isValid()) fonts_.push_back(raw);
    }
  }
  bool hold(char32_t letter) const {
    for (const QRawFont& font : fonts_)
      if (font.supportsCharacter(static_cast<uint>(letter))) return true;
    return false;
  }

 private:
  std::vector<QRawFont> fonts_;
};

TEST(ShippedTextFonts, EveryTextsScriptHasAnInstalledFont) {
  const InstalledFonts fonts;
  for (const ShippedText& text : ShippedTexts()) {
    const QString lang =
        QString::fromUtf8(text.lang.data(), static_cast<qsizetype>(text.lang.size()));
    const QLocale locale(lang);
    ASSERT_NE(locale.language(), QLocale::C) << text.name;
    const QString ownName = locale.nativeLanguageName();
    ASSERT_FALSE(ownName.isEmpty()) << text.name;
    for (char32_t letter : ownName.toUcs4()) {
      if (QChar::isSpace(letter)) continue;
      EXPECT_TRUE(fonts.hold(letter))
          << text.name << " (" << lang.toStdString() << "): no installed font holds U+" << std::hex
          << static_cast<unsigned>(letter) << " of \"" << ownName.toStdString() << "\"";
    }
  }
}

}  // namespace
}  // namespace qalamora::data
