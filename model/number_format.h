// Formatting shown numbers: always correctly rounded from the double's exact value, an exact tie
// going to the even digit, never in exponent form unless asked for; a negative value begins with
// the ASCII hyphen-minus.
#pragma once

#include <string>

namespace pelmira {

// Fixed point with the given number of decimals (0 gives no point), however large the value.
std::string format_fixed(double value, int decimals);

// General notation with six significant digits, as printf's %g: 268.083, 1000, 5e-05, 1.23457e+06.
std::string format_general6(double value);

// The double nearest the value rounded to the given number of decimals.
double round_to_decimals(double value, int decimals);

}  // namespace pelmira
