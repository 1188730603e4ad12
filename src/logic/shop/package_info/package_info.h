#pragma once
// One package offer: its fixed rules (which popup shows it, the goods it
// sells, the run counts at which it is due, its daily show and purchase
// limits; a limit or count of 0 or below means none) and its four counters,
// the only part that is stored.
#include <cstdint>

#include "logic/shop/shop_enum.h"

namespace logic::shop::package_info {

struct package_rules {
    std::int32_t type;
    unsigned popup_enum;
    goods_id goods_type;
    std::int32_t play_stage_count_to_show;
    std::int32_t total_play_count_to_show;
    std::int32_t show_enable_today_count;
    std::int32_t purchase_enable_count;
    std::int32_t purchase_enable_today_count;
};

class package_info {
public:
    explicit package_info(const package_rules& in_rules) : rules_(in_rules) {}

    std::int32_t type() const { return rules_.type; }
    unsigned popup_enum() const { return rules_.popup_enum; }
    goods_id goods_type() const { return rules_.goods_type; }
    std::int32_t play_stage_count_to_show() const { return rules_.play_stage_count_to_show; }
    std::int32_t total_play_count_to_show() const { return rules_.total_play_count_to_show; }
    std::int32_t show_enable_today_count() const { return rules_.show_enable_today_count; }
    std::int32_t purchase_enable_count() const { return rules_.purchase_enable_count; }
    std::int32_t purchase_enable_today_count() const { return rules_.purchase_enable_today_count; }

    bool did_show_today_using_play_count() const { return did_show_today_using_play_count_; }
    std::int32_t show_today_count() const { return show_today_count_; }
    std::int32_t purchase_count() const { return purchase_count_; }
    std::int32_t purchase_today_count() const { return purchase_today_count_; }

    void set_did_show_today_using_play_count(bool in_value) { did_show_today_using_play_count_ = in_value; }
    void set_show_today_count(std::int32_t in_value) { show_today_count_ = in_value; }
    void set_purchase_count(std::int32_t in_value) { purchase_count_ = in_value; }
    void set_purchase_today_count(std::int32_t in_value) { purchase_today_count_ = in_value; }

private:
    package_rules rules_;
    bool did_show_today_using_play_count_ = false;
    std::int32_t show_today_count_ = 0;
    std::int32_t purchase_count_ = 0;
    std::int32_t purchase_today_count_ = 0;
};

}  // namespace logic::shop::package_info
