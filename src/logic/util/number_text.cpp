/*
 * Takes the shortest digits from to_chars and lays them out anew according to where the decimal
 * point falls, with the sign put back at the end.
 */
#include "logic/util/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace logic::util {

std::string number_text(double in_value) {
    if (std::isnan(in_value)) return "NaN";
    if (std::isinf(in_value)) return in_value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to 0 too, so it shows no sign.
    if (in_value == 0) return "0";

    // The shortest round-trip digits, as d.ddde±x.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(in_value),
                                            std::chars_format::scientific);
    if (error != std::errc()) return "NaN";
    const std::string scientific(buffer, end);
    const std::size_t e_at = scientific.find('e');
    std::string digits = scientific.substr(0, e_at);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    // The text after the "e" carries a sign and leading zeros, such as "+06", which atoi reads as
    // 6.
    const int exponent = std::atoi(scientific.c_str() + e_at + 1);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // the value is 0.digits × 10^n

    std::string text;
    // With k digits and the point after place n: 1000000 has k 1 and n 7, so six zeros follow.
    if (k <= n && n <= 21) {
        text = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 1234.5 has digits 12345 and n 4.
        text = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00012 has digits 12 and n -3, so three zeros follow the point.
        text = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        // 1e21 has n 22 and gives "1e+21"; 0.00000015 has n -6 and gives "1.5e-7".
        text = digits.substr(0, 1);
        if (k > 1) text += "." + digits.substr(1);
        text += (n - 1 < 0 ? "e-" : "e+") + std::to_string(std::abs(n - 1));
    }
    return in_value < 0 ? "-" + text : text;
}

}  // namespace logic::util
