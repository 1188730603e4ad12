#pragma once
// How amounts are shown: digits grouped in threes for every displayed
// amount, and prices in the player's currency with its symbol and decimal
// mark (five settings, kept at their defaults except on the web platform).
#include <string>

namespace logic::game {

class UserCurrency {
public:
    // The player's currency, an ISO 4217 code.
    static inline std::string user_currency = "USD";
    // Price units per unit of the player's currency; nothing reads it.
    static inline double currency_exchange = 10;
    // Units of the player's currency per price unit.
    static inline double currency_exchange_inverse = 0.1;
    // Minor units per unit of the player's currency, a power of ten.
    static inline double currency_offset = 100;
    // The decimal mark; digits are grouped with "," after "." and with "." otherwise.
    static inline std::string local_correct_decimal = ".";

    // The amount's digits grouped in threes, its sign kept (-1234 gives
    // "-1,234"); "" for an amount that is not finite.
    static std::string thousandsSeperate(double in_amount, const std::string& in_separator = ",");
    // The price as symbol, grouped whole part, decimal mark and fraction.
    static std::string convertPrice(double in_price);
    // The word for free in a language ("FREE" for any key not in the table).
    static std::string getFreePrice(const std::string& in_language);
};

}  // namespace logic::game
