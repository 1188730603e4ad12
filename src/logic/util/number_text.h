#pragma once
// The shortest decimal text that reads back as the same 64-bit real, laid
// out the way the game shows numbers: plain digits up to 21 places (never
// "1e+06" for a million), an exponent only beyond that or below 10^-6.
#include <string>

namespace logic::util {

std::string number_text(double in_value);

}  // namespace logic::util
