// The free-form real form: seven significant digits, in fixed form with six
// decimals for 1 <= |v| < 10 000 000, in exponent form otherwise.
#pragma once

#include <string>

namespace rodheat {

// The free-form real form of a finite value: "1.000000", "5.000000E-01",
// "1234.500000", "0.000000E+00", ...
std::string free_form_real(float value);

}  // namespace rodheat
