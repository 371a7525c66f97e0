/*
 * Formats numbers with printf's %.15g and cuts a percentage to its first four characters, so 1 of
 * 8 shows as "12.5" and 2 of 3 as "66.6".
 */
#include "text/percent_text.h"

#include <cstdio>

namespace qalamora {

std::string NumberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

std::string PercentText(double part, double whole) {
  return NumberText(part / whole * 100).substr(0, 4);
}

}  // namespace qalamora
