#pragma once
// The six package offers, by offer type, with their counters: what was
// shown and bought today and for ever. Counted shows and purchases are
// saved at once; the resets and the server's counts leave the save to
// their callers, which save once afterwards.
#include <cstdint>
#include <map>

#include "logic/shop/package_info/package_info.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/save_data_pattern.h"

namespace logic::shop::package_info {

class package_info_manager {
    struct guard {};

public:
    using json = user::save_data_pattern::json;

    explicit package_info_manager(guard);
    package_info_manager(const package_info_manager&) = delete;
    package_info_manager& operator=(const package_info_manager&) = delete;

    static package_info_manager& getInstance();

    // None for a type outside the six offers.
    package_info* get_info(std::int32_t in_type);
    const package_info* get_info(std::int32_t in_type) const;
    // The offer that sells the goods; none when no offer does.
    package_info* get_info_using_goods_type(goods_id in_goods_type);
    // -1 for a type outside the six offers.
    std::int32_t popup_type(std::int32_t in_type) const;
    // Lifetime purchases; 0 for a type outside the six offers.
    std::int32_t purchase_count(std::int32_t in_type) const;

    // One more purchase for ever and today of the offer selling the goods,
    // saved; false and no change when no offer sells it.
    bool add_purchase_count_using_goods_type(goods_id in_goods_type);
    // Not saved; false when no offer sells the goods.
    bool set_purchase_count_using_goods_type(goods_id in_goods_type, std::int32_t in_count);
    // Every lifetime count to 0; not saved.
    bool reset_purchase_count();
    // The daily counters of every offer to 0; not saved.
    bool reset_today();
    // The six offers afresh, every counter 0, saved.
    bool reset();

    bool did_show_using_play_count(std::int32_t in_type) const;
    // Sets the play-count flag; not saved.
    bool set_show_using_play_count(std::int32_t in_type);
    // One more show today, saved.
    bool add_show_today_count(std::int32_t in_type);

    // The counters as the store's "i" member, keyed by the offer type.
    json save() const;
    // Lays stored counters over the offers: a missing counter reads as 0,
    // a member that names no offer is skipped. False for no object.
    bool load(const json& in_data);

    const std::map<std::int32_t, package_info>& all_data() const { return data_; }

private:
    void build();

    std::map<std::int32_t, package_info> data_;
};

}  // namespace logic::shop::package_info
