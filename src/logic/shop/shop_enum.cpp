/*
 * Translates between goods ids and the numbers of booster items, costume sets and survival levels,
 * without changing any state. Booster conversions search one constant table, by item index in one
 * direction and by goods id in the other; costumes and survival levels are plain arithmetic on
 * consecutive ids. Input outside the mapped ranges gets a "none" answer, not an error.
 */
#include "logic/shop/shop_enum.h"

#include <array>

namespace logic::shop {

namespace {

// Each booster item sold in packs: its first pack (steps 1 and 2 follow),
// its group and the goods that buys it with a revival.
struct item_goods {
    std::uint32_t item_index;
    std::uint32_t first_pack;
    goods_id group;
    // TYPE_NONE marks an item that has no revival goods.
    goods_id revival_item;
};

constexpr std::uint32_t PACK_STEPS = 3;

constexpr std::array<item_goods, 6> ITEM_GOODS{{
    {0, 50, shop_enum::TYPE_THUNDER_ALL, shop_enum::TYPE_REVIVAL_ITEM_THUNDER},
    {2, 70, shop_enum::TYPE_TIME_STOP_ALL, shop_enum::TYPE_NONE},
    {3, 80, shop_enum::TYPE_MAGIC_DICE_ALL, shop_enum::TYPE_NONE},
    {7, 30, shop_enum::TYPE_FIREWORK_ALL, shop_enum::TYPE_REVIVAL_ITEM_FIREWORK},
    {9, 40, shop_enum::TYPE_BRIDGE_ALL, shop_enum::TYPE_REVIVAL_ITEM_BRIDGE},
    {10, 60, shop_enum::TYPE_TILE_MINUS_ALL, shop_enum::TYPE_NONE},
}};

const item_goods* find_item(std::uint32_t in_item_index) {
    for (const item_goods& goods : ITEM_GOODS)
        if (goods.item_index == in_item_index) return &goods;
    return nullptr;
}

// Costume sets 1 to 4 each have a ruby row and the gold row after it.
constexpr std::uint32_t FIRST_DRESS = 100;
constexpr std::uint32_t DRESS_SET_COUNT = 4;
constexpr std::uint32_t FIRST_SURVIVAL_LV = 2;
constexpr std::uint32_t LAST_SURVIVAL_LV = 8;

}  // namespace

goods_id shop_enum::convert_full_set_type_to_shop_type(std::uint32_t in_full_set_index, std::uint32_t in_pay_type) {
    if (1 > in_full_set_index || DRESS_SET_COUNT < in_full_set_index) return TYPE_NONE;
    if (PAY_TYPE_RUBY != in_pay_type && PAY_TYPE_GOLD != in_pay_type) return TYPE_NONE;
    // Set 3 paid in gold gives 100 + (3 - 1) * 2 + 1 = 105; this relies on ruby being 0 and gold
    // being 1.
    return goods_id{FIRST_DRESS + (in_full_set_index - 1) * 2 + in_pay_type};
}

std::uint32_t shop_enum::convert_shop_type_to_dress_index(goods_id in_type) {
    const std::uint32_t id = to_number(in_type);
    if (FIRST_DRESS > id || FIRST_DRESS + DRESS_SET_COUNT * 2 <= id) return 0;
    // Integer division folds each ruby and gold pair into one set: offsets 4 and 5 (ids 104 and
    // 105) both give 2 + 1 = 3.
    return (id - FIRST_DRESS) / 2 + 1;
}

std::uint32_t shop_enum::convert_shop_type_to_item_index(goods_id in_type) {
    const std::uint32_t id = to_number(in_type);
    // The TYPE_NONE test keeps an empty revival entry from matching: without it, TYPE_NONE as
    // input would return 2, the first item in the table without revival goods.
    for (const item_goods& goods : ITEM_GOODS)
        if ((goods.first_pack <= id && goods.first_pack + PACK_STEPS > id) ||
            (shop_enum::TYPE_NONE != goods.revival_item && goods.revival_item == in_type))
            return goods.item_index;
    return ITEM_NONE;
}

goods_id shop_enum::convert_shop_item_index(std::uint32_t in_item_index, std::uint32_t in_count_step) {
    const item_goods* goods = find_item(in_item_index);
    if (!goods || PACK_STEPS <= in_count_step) return TYPE_NONE;
    return goods_id{goods->first_pack + in_count_step};
}

goods_id shop_enum::convert_shop_item_all_index(std::uint32_t in_item_index) {
    const item_goods* goods = find_item(in_item_index);
    return goods ? goods->group : TYPE_NONE;
}

goods_id shop_enum::convert_shop_revival_item_index(std::uint32_t in_item_index) {
    const item_goods* goods = find_item(in_item_index);
    return goods ? goods->revival_item : TYPE_NONE;
}

goods_id shop_enum::convert_shop_survival_lv_index(std::uint32_t in_level) {
    if (FIRST_SURVIVAL_LV > in_level || LAST_SURVIVAL_LV < in_level) return TYPE_NONE;
    // Level 5 gives 120 + 5 - 2 = 123.
    return goods_id{to_number(TYPE_SURVIVAL_LV2) + in_level - FIRST_SURVIVAL_LV};
}

}  // namespace logic::shop
