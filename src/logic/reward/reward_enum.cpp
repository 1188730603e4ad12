/*
 * Translates reward numbers into booster item indexes and back, and into costume set indexes, by
 * linear search through two small constant tables. A miss gives -1, which is why the results are
 * signed although the table entries are unsigned; callers test for it before casting back.
 */
#include "logic/reward/reward_enum.h"

#include <array>
#include <utility>

#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/item/item_enum.h"

namespace logic::reward {

namespace {
using logic::item::item_enum;
using set_enum = dress_room::full_set::full_set_enum;

// One table read both ways, so the two conversions stay each other's inverse.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 6> ITEM_OF_TYPE{{
    {reward_enum::TYPE_ITEM_THUNDER, item_enum::ITEM_THUNDER},
    {reward_enum::TYPE_ITEM_BRIDGE, item_enum::ITEM_BRIDGE},
    {reward_enum::TYPE_ITEM_FIREWORK, item_enum::ITEM_FIREWORK},
    {reward_enum::TYPE_ITEM_MAGIC_DICE, item_enum::ITEM_MAGIC_DICE},
    {reward_enum::TYPE_ITEM_TILE_MINUS, item_enum::ITEM_TILE_MINUS},
    {reward_enum::TYPE_ITEM_TIME_STOP, item_enum::ITEM_TIME_STOP},
}};

// Searched only from reward type to set, so two types could share a set here without making a
// lookup ambiguous.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 3> SET_OF_TYPE{{
    {reward_enum::TYPE_DRESS_MAGICIAN, set_enum::TYPE_MAGICIAN},
    {reward_enum::TYPE_DRESS_VIKING, set_enum::TYPE_VIKING},
    {reward_enum::TYPE_DRESS_GREENBEAR, set_enum::TYPE_GREENBEAR},
}};
}  // namespace

// The test names the refused types, so a newly numbered reward passes unless it is added here.
bool reward_enum::is_enable_receive(std::uint32_t in_type) {
    return in_type != TYPE_OPEN_SURVIVAL_MODE && in_type != TYPE_ADD_CARD_SLOT && in_type != TYPE_OPEN_CARD_SHOP;
}

std::int32_t reward_enum::convert_to_item_index(std::uint32_t in_type) {
    for (const auto& [type, item] : ITEM_OF_TYPE)
        if (type == in_type) return static_cast<std::int32_t>(item);
    return -1;
}

std::int32_t reward_enum::convert_from_item_index(std::uint32_t in_item_index) {
    // The first match wins, so an item listed under two types would come back as the earlier one.
    for (const auto& [type, item] : ITEM_OF_TYPE)
        if (item == in_item_index) return static_cast<std::int32_t>(type);
    return -1;
}

std::int32_t reward_enum::convert_to_dress_index(std::uint32_t in_type) {
    for (const auto& [type, set] : SET_OF_TYPE)
        if (type == in_type) return static_cast<std::int32_t>(set);
    return -1;
}

}  // namespace logic::reward
