#pragma once
// The price of one goods as the player sees it: the catalogue row's
// currency, units and list price, with what a bonus promotion adds and
// what a sale promotion takes off (0 and no offset when none is in force).
// Every display, affordability test and local charge reads price() and
// amount(), so what is shown is what is charged.
#include <cmath>
#include <cstdint>

namespace logic::shop {

class cost_data {
public:
    cost_data(std::uint32_t in_pay_type, std::uint32_t in_value, std::uint32_t in_add_value, std::uint32_t in_add_type,
              std::uint32_t in_add_offset, double in_cost, double in_sale_cost, std::uint32_t in_sale_offset)
        : pay_type_(in_pay_type),
          value_(in_value),
          add_value_(in_add_value),
          add_type_(in_add_type),
          add_offset_(in_add_offset),
          cost_(in_cost),
          sale_cost_(in_sale_cost),
          sale_offset_(in_sale_offset) {}

    std::uint32_t pay_type() const { return pay_type_; }
    std::uint32_t value() const { return value_; }
    std::uint32_t add_value() const { return add_value_; }
    std::uint32_t add_type() const { return add_type_; }
    std::uint32_t add_offset() const { return add_offset_; }
    double cost() const { return cost_; }
    double sale_cost() const { return sale_cost_; }
    std::uint32_t sale_offset() const { return sale_offset_; }

    // A sale is in force while its percent is above 0; a 100 % sale
    // charges nothing.
    bool is_sale() const { return 0 < sale_offset_; }
    double price() const { return is_sale() ? sale_cost_ : cost_; }
    // The price in whole units, as a purchase charges and keeps it.
    std::uint32_t whole_price() const {
        const double value = price();
        return std::isfinite(value) && 0 < value ? static_cast<std::uint32_t>(std::lround(value)) : 0;
    }
    std::uint32_t amount() const { return 0 < add_value_ ? add_value_ : value_; }

private:
    std::uint32_t pay_type_;
    std::uint32_t value_;
    std::uint32_t add_value_;
    std::uint32_t add_type_;
    std::uint32_t add_offset_;
    double cost_;
    double sale_cost_;
    std::uint32_t sale_offset_;
};

}  // namespace logic::shop
