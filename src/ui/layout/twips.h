#pragma once
// Design-time geometry is kept in twips (1/1440 inch) and placed at the
// screen's logical DPI.
#include <cmath>

namespace qalamora {

inline int TwipsToPixels(int twips, double logicalDpi) {
  return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

}  // namespace qalamora
