#pragma once
// Percentages as the reader sees them: the first four characters of the
// number's text, never rounded (12.3456 shows as 12.3, 100 as 100).
#include <string>

namespace qalamora {

// A number as the program writes it: up to 15 significant digits, no exponent
// for the magnitudes a percentage takes, no trailing zeros.
std::string NumberText(double value);

// The first four characters of part / whole x 100.
std::string PercentText(double part, double whole);

}  // namespace qalamora
