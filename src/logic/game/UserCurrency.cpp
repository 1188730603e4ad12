/*
 * Turns a price into display text for the user's currency and supplies the word for a free item.
 * convertPrice scales the price to whole minor units, cuts that digit text into a whole part and a
 * fraction, groups the whole part through thousandsSeperate and puts the currency symbol in front.
 * Symbols and free words come from constant tables scanned from the top, each with a fallback when
 * the key has no row.
 */
#include "logic/game/UserCurrency.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "logic/util/number_text.h"

namespace logic::game {
namespace {

// The local symbol of every currency the price text knows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 153> currmap{{
    {"AED", "dh"},   {"AFN", "؋"},    {"ALL", "Lek"},  {"AMD", "դր."},  {"AOA", "Kz"},   {"ARS", "$"},
    {"AUD", "$"},    {"AWG", "Afl."}, {"AZN", "ман."}, {"BAM", "KM"},   {"BBD", "$"},    {"BDT", "৳"},
    {"BGN", "лв."},  {"BHD", "din"},  {"BIF", "FBu"},  {"BMD", "$"},    {"BND", "$"},    {"BOB", "Bs"},
    {"BRL", "R$"},   {"BSD", "$"},    {"BTN", "Nu."},  {"BWP", "P"},    {"BYR", "BYR"},  {"BZD", "$"},
    {"CAD", "$"},    {"CDF", "FrCD"}, {"CHF", "CHF"},  {"CLP", "$"},    {"CNY", "¥"},    {"COP", "$"},
    {"CRC", "₡"},    {"CUC", "$"},    {"CUP", "$"},    {"CVE", "CVE"},  {"CZK", "Kč"},   {"DJF", "Fdj"},
    {"DKK", "kr"},   {"DOP", "$"},    {"DZD", "din"},  {"EGP", "E£"},   {"ERN", "Nfk"},  {"ETB", "Birr"},
    {"EUR", "€"},    {"FJD", "$"},    {"FKP", "£"},    {"GBP", "£"},    {"GEL", "GEL"},  {"GHS", "GHS"},
    {"GIP", "£"},    {"GMD", "GMD"},  {"GNF", "FG"},   {"GTQ", "Q"},    {"GYD", "$"},    {"HKD", "$"},
    {"HNL", "L"},    {"HRK", "kn"},   {"HTG", "HTG"},  {"HUF", "Ft"},   {"IDR", "Rp"},   {"ILS", "₪"},
    {"INR", "₹"},    {"IQD", "din"},  {"IRR", "Rial"}, {"ISK", "kr"},   {"JMD", "$"},    {"JOD", "din"},
    {"JPY", "¥"},    {"KES", "Ksh"},  {"KGS", "KGS"},  {"KHR", "Riel"}, {"KMF", "CF"},   {"KPW", "₩"},
    {"KRW", "₩"},    {"KWD", "din"},  {"KYD", "$"},    {"KZT", "₸"},    {"LAK", "₭"},    {"LBP", "L£"},
    {"LKR", "Rs"},   {"LRD", "$"},    {"LSL", "LSL"},  {"LTL", "Lt"},   {"LVL", "Ls"},   {"LYD", "din"},
    {"MAD", "MAD"},  {"MDL", "MDL"},  {"MGA", "Ar"},   {"MKD", "din"},  {"MMK", "K"},    {"MNT", "₮"},
    {"MOP", "MOP"},  {"MRO", "MRO"},  {"MUR", "Rs"},   {"MWK", "MWK"},  {"MXN", "$"},    {"MYR", "RM"},
    {"MZN", "MTn"},  {"NAD", "$"},    {"NGN", "₦"},    {"NIO", "C$"},   {"NOK", "kr"},   {"NPR", "Rs"},
    {"NZD", "$"},    {"OMR", "Rial"}, {"PAB", "B/."},  {"PEN", "S/."},  {"PGK", "PGK"},  {"PHP", "₱"},
    {"PKR", "Rs"},   {"PLN", "zł"},   {"PYG", "Gs"},   {"QAR", "Rial"}, {"RON", "RON"},  {"RSD", "din"},
    {"RUB", "руб."}, {"RWF", "RF"},   {"SAR", "Rial"}, {"SBD", "$"},    {"SCR", "SCR"},  {"SDG", "SDG"},
    {"SEK", "kr"},   {"SGD", "$"},    {"SHP", "£"},    {"SLL", "SLL"},  {"SOS", "SOS"},  {"SRD", "$"},
    {"STD", "Db"},   {"SYP", "£"},    {"SZL", "SZL"},  {"THB", "฿"},    {"TJS", "Som"},  {"TND", "din"},
    {"TOP", "T$"},   {"TRY", "TL"},   {"TTD", "$"},    {"TWD", "NT$"},  {"TZS", "TSh"},  {"UAH", "₴"},
    {"UGX", "UGX"},  {"USD", "$"},    {"UYU", "$"},    {"UZS", "soʼm"}, {"VEF", "Bs"},   {"VND", "₫"},
    {"VUV", "VUV"},  {"WST", "WST"},  {"XAF", "FCFA"}, {"XCD", "$"},    {"XOF", "CFA"},  {"XPF", "CFPF"},
    {"YER", "Rial"}, {"ZAR", "R"},    {"ZMK", "ZMK"},
}};

// Keys must match the caller's language string exactly, including case: "zh" finds its row, "ZH"
// gets FREE. Keep the array size equal to the number of rows: too small fails to compile, while
// too large leaves empty pairs at the end, and an empty language would match one and return empty
// text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> free_words{{
    {"th", "ฟรี"},
    {"id", "CUMA-CUMA"},
    {"ru", "БЕСПЛАТНО"},
    {"pl", "ZA DARMO"},
    {"hu", "INGYEN"},
    {"cz", "BEZPLATNÝ"},
    {"de", "UMSONST"},
    {"it", "GRATIS"},
    {"fr", "POUR RIEN"},
    {"es", "GRATIS"},
    {"zh", "免費"},
    {"cn", "免费"},
}};

// The local symbol of a currency; a code without a row stands for itself.
std::string local_symbol(const std::string& in_code) {
    for (const auto& [code, symbol] : currmap)
        if (code == in_code) return std::string(symbol);
    return in_code;
}

}  // namespace

// Expects a whole amount, since each character of the digit text counts towards the groups of
// three. For 1234567 and "," the walk inserts separators before the 4th and 7th digits from the
// end, giving 1,234,567. NaN and infinity give empty text.
std::string UserCurrency::thousandsSeperate(double in_amount, const std::string& in_separator) {
    if (!std::isfinite(in_amount)) return "";
    const std::string digits = util::number_text(std::fabs(in_amount));
    std::string grouped;
    // Walk from the last character; a separator goes before every third one.
    for (std::size_t from_end = 0; from_end < digits.size(); ++from_end) {
        if (0 < from_end && 0 == from_end % 3) grouped.insert(0, in_separator);
        grouped.insert(grouped.begin(), digits[digits.size() - 1 - from_end]);
    }
    // The sign is added after grouping because it would otherwise count as a digit and turn -123
    // into -,123. Negative zero has its sign bit set, so the second test keeps it from showing a
    // minus.
    return std::signbit(in_amount) && 0 != in_amount ? "-" + grouped : grouped;
}

// Example: price 1234.5, inverse rate 1, offset 100, currency USD and decimal mark "." give 123450
// minor units, cut into 1234 and 50, shown as $1,234.50. With EUR and a decimal mark of "," the
// same amount reads €1.234,50.
std::string UserCurrency::convertPrice(double in_price) {
    // Adding 0.5 before the floor rounds to the nearest minor unit, halves upwards. Rounding
    // happens before the split so that a carry reaches the whole part: 1.999 at offset 100 becomes
    // 200, hence 2.00 and not 1.100.
    const double minor_units = std::floor(in_price * currency_exchange_inverse * currency_offset + 0.5);
    const std::string amount = util::number_text(minor_units);
    // An offset of 1 or below (or none at all) shows no fraction.
    const bool has_fraction = std::isfinite(currency_offset) && 1 < currency_offset;
    // The number of decimals is the power of ten in the offset: 100 gives 2, 1000 gives 3. The
    // finite and above-1 test also keeps log10 away from zero, negative and NaN offsets.
    const int decimals = has_fraction ? static_cast<int>(std::floor(std::log10(currency_offset))) : 0;
    std::string whole = amount;
    std::string fraction;
    if (0 < decimals) {
        const std::size_t k = static_cast<std::size_t>(decimals);
        if (amount.size() > k) {
            whole = amount.substr(0, amount.size() - k);
            fraction = amount.substr(amount.size() - k);
        } else {
            // Too few digits to cut: 5 minor units with two decimals become whole 0 and fraction
            // 05. Without the padding the price would read 0.5.
            whole = "0";
            fraction = std::string(k - amount.size(), '0') + amount;
        }
    }
    // The group separator is picked to differ from the decimal mark: a comma when the mark is a
    // point, a point for any other mark.
    const std::string separator = "." == local_correct_decimal ? "," : ".";
    std::string text =
        local_symbol(user_currency) + thousandsSeperate(std::strtod(whole.c_str(), nullptr), separator);
    // The fraction is appended as text, never converted back to a number, so its leading and
    // trailing zeros survive.
    if (!fraction.empty()) text += local_correct_decimal + fraction;
    return text;
}

std::string UserCurrency::getFreePrice(const std::string& in_language) {
    for (const auto& [key, word] : free_words)
        if (key == in_language) return std::string(word);
    return "FREE";
}

}  // namespace logic::game
