#pragma once
// One product of the phone store: the goods it stands for in the shop's
// catalogue, the store's product code, its price in yuan, the currency
// code and the display name. The store charges by the product code alone.
#include <string>

namespace logic::shop::cash_goods {

class cash_goods_data {
public:
    cash_goods_data(unsigned in_goods_type, std::string in_product_id, double in_price, std::string in_currency,
                    std::string in_name)
        : goods_type_(in_goods_type),
          product_id_(std::move(in_product_id)),
          price_(in_price),
          currency_(std::move(in_currency)),
          name_(std::move(in_name)) {}

    unsigned goods_type() const { return goods_type_; }
    const std::string& product_id() const { return product_id_; }
    double price() const { return price_; }
    const std::string& currency() const { return currency_; }
    const std::string& name() const { return name_; }

private:
    unsigned goods_type_;
    std::string product_id_;
    double price_;
    std::string currency_;
    std::string name_;
};

}  // namespace logic::shop::cash_goods
