#pragma once
// What one package goods holds: its goods type and its entries in the order
// they are granted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/shop/package_goods/package_goods_detail_data.h"

namespace logic::shop::package_goods {

class package_goods_data {
public:
    explicit package_goods_data(std::uint32_t in_type) : type_(in_type) {}

    // False for no entry.
    bool push(std::optional<package_goods_detail_data> in_entry);
    // None at or past the end.
    const package_goods_detail_data* get_detail_data(std::size_t in_index) const;
    void reset() { data_vec_.clear(); }

    std::uint32_t type() const { return type_; }
    std::size_t detail_data_size() const { return data_vec_.size(); }
    const std::vector<package_goods_detail_data>& data_vec() const { return data_vec_; }

private:
    std::uint32_t type_;
    std::vector<package_goods_detail_data> data_vec_;
};

}  // namespace logic::shop::package_goods
