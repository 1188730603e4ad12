#pragma once
// One entry of a package's contents: a content type (package_enum's
// PACKAGE_TYPE_*) and how many of it.
#include <cstdint>

namespace logic::shop::package_goods {

class package_goods_detail_data {
public:
    package_goods_detail_data(std::uint32_t in_type, std::uint32_t in_count) : type_(in_type), count_(in_count) {}

    std::uint32_t type() const { return type_; }
    std::uint32_t count() const { return count_; }

private:
    std::uint32_t type_;
    std::uint32_t count_;
};

}  // namespace logic::shop::package_goods
