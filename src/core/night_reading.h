#pragma once
// Night reading: every generated page dark with light text, whatever colours
// the reader chose for the day (those stay as they are). One style serves all
// pages, so a new kind of page is dark as soon as its view takes the style.
#include <string>

namespace qalamora {

class ProgramFolder;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline constexpr Rgb kNightBackground{0x12, 0x12, 0x12};
inline constexpr Rgb kNightText{0xE8, 0xE6, 0xE3};
inline constexpr Rgb kNightLink{0x8A, 0xB4, 0xF8};
inline constexpr Rgb kNightBorder{0x5F, 0x63, 0x68};
// The word highlight and the surah map's cells keep their meaning at night.
inline constexpr Rgb kNightHighlight{0x6B, 0x2E, 0x6B};
inline constexpr Rgb kNightCurrentCell{0x1E, 0x4D, 0x2B};
inline constexpr Rgb kNightCell{0x2A, 0x2A, 0x2A};

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double ContrastRatio(Rgb a, Rgb b);
// "#RRGGBB".
std::string CssColour(Rgb colour);

// The style a page takes for night reading: author rules that win over the
// pages' own colour attributes and styles.
std::string NightPageStyle();

// The setting "nightreading" of section "config"; "1" is on.
bool NightReading(const ProgramFolder& folder);
bool SetNightReading(const ProgramFolder& folder, bool on);

}  // namespace qalamora
