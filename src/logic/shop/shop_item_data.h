#pragma once
// One row of the goods catalogue: which goods, its internal label (for the
// purchase tracking only, never shown), its picture in the shop atlas, its
// list price in the currency of its pay type, the units it gives, its
// corner label, the family group its promotions may name, the category
// that decides what buying it does, and the part of the units the shop
// presents as a built-in bonus. The server's goods list may change the
// price, the units, the currency and the label; nothing else changes.
#include <cstdint>
#include <string>

#include "logic/shop/shop_enum.h"

namespace logic::shop {

class shop_item_data {
public:
    shop_item_data(goods_id in_type, std::string in_name, std::string in_tex_name, double in_cost, double in_value,
                   std::uint32_t in_pay_type, goods_id in_all_type, std::uint32_t in_category,
                   double in_showing_add_value)
        : type_(in_type),
          name_(std::move(in_name)),
          tex_name_(std::move(in_tex_name)),
          cost_(in_cost),
          value_(in_value),
          pay_type_(in_pay_type),
          all_type_(in_all_type),
          category_(in_category),
          showing_add_value_(in_showing_add_value) {}

    goods_id type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& tex_name() const { return tex_name_; }
    double cost() const { return cost_; }
    void set_cost(double in_cost) { cost_ = in_cost; }
    double value() const { return value_; }
    void set_value(double in_value) { value_ = in_value; }
    std::uint32_t pay_type() const { return pay_type_; }
    void set_pay_type(std::uint32_t in_pay_type) { pay_type_ = in_pay_type; }
    std::uint32_t label_type() const { return label_type_; }
    void set_label_type(std::uint32_t in_label_type) { label_type_ = in_label_type; }
    goods_id all_type() const { return all_type_; }
    std::uint32_t category() const { return category_; }
    double showing_add_value() const { return showing_add_value_; }

private:
    goods_id type_;
    std::string name_;
    std::string tex_name_;
    double cost_;
    double value_;
    std::uint32_t pay_type_;
    std::uint32_t label_type_ = shop_enum::LABEL_TYPE_NONE;
    goods_id all_type_;
    std::uint32_t category_;
    double showing_add_value_;
};

}  // namespace logic::shop
