/*
 * Appends entries in call order and hands them out by position; a pointer handed out holds only
 * until the next push or reset.
 */
#include "logic/shop/package_goods/package_goods_data.h"

namespace logic::shop::package_goods {

bool package_goods_data::push(std::optional<package_goods_detail_data> in_entry) {
    if (!in_entry) return false;
    data_vec_.push_back(*in_entry);
    return true;
}

const package_goods_detail_data* package_goods_data::get_detail_data(std::size_t in_index) const {
    return in_index < data_vec_.size() ? &data_vec_[in_index] : nullptr;
}

}  // namespace logic::shop::package_goods
