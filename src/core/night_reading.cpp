/*
 * Computes colour contrast, formats colours for CSS and builds the night style sheet that forces
 * the night palette over a page's colours. It also reads and writes the night-reading setting.
 */
#include "night_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {
namespace {

// Relative luminance as WCAG defines it: each sRGB channel is linearised and then weighted, giving
// 0 for black and 1 for white.
double Luminance(Rgb colour) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black on white, which is (1 + 0.05) / (0 +
  // 0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string CssColour(Rgb colour) {
  // Eight bytes hold "#", six hex digits and the terminator. Masking keeps each channel to two
  // digits, so {255, 128, 0} gives "#FF8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r & 0xFF, colour.g & 0xFF,
                colour.b & 0xFF);
  return text;
}

std::string NightPageStyle() {
  const std::string text = CssColour(kNightText), ground = CssColour(kNightBackground);
  // Every rule is !important so that it wins over the page's own colours. The " i" selectors match
  // the colour values in any letter case.
  return "html,body{background:" + ground + " !important}" + "*{color:" + text +
         " !important;background-color:transparent !important;border-color:" +
         CssColour(kNightBorder) + " !important}" + "a,a *{color:" + CssColour(kNightLink) +
         " !important}" + "hr{border:0 !important;border-top:1px solid " + CssColour(kNightRule) +
         " !important;height:0 !important}" +
         // The word highlight of the verse pages and lists.
         "span[style*='FFCCFF' i],span[style*='FFCCFF' i] *{background-color:" +
         CssColour(kNightHighlight) + " !important;color:" + text + " !important}" +
         // The surah map: the current verse's cell and the others.
         "td[bgcolor='#E2FCE3' i]{background-color:" + CssColour(kNightCurrentCell) +
         " !important}" + "td[bgcolor='#D7D7D7' i]{background-color:" + CssColour(kNightCell) +
         " !important}" +
         // Verse pictures are dark writing on light: turned round, they read at night.
         "img{filter:invert(1) hue-rotate(180deg)}";
}

bool NightReading(const ProgramFolder& folder) {
  // Only a stored "1" means on; any other value, or none, means off.
  return ReadSetting(folder, Setting::kNightReading) == "1";
}

bool SetNightReading(const ProgramFolder& folder, bool on) {
  return WriteSetting(folder, Setting::kNightReading, on ? "1" : "0");
}

}  // namespace qalamora
