#pragma once
// The features that start-up walks through, each list in the order it is
// walked: the static tables the queue loads one after another and the local
// stores read once the tables and atlases are in (and removed at a logout).
// A feature fills its own entry when it joins the game; an entry that is
// still empty is passed over.
#include <cstddef>

namespace logic::game {

enum class static_table : std::size_t {
    level,
    fever,
    score,
    coin,
    starmode,
    dress_room,
    ticket_shop,
    full_set,
    monster,
    worldmap,
    all_world,
    wall,
    chapter,
    stage,
    world,
    card,
    survival,
    reward,
    attendance,
    random_box,
    stage_buy,
    card_compose,
    card_reinforce,
    stage_help,
    achievement,
    achievement_daily,
};
inline constexpr std::size_t STATIC_TABLE_COUNT = 26;

enum class saved_store : std::size_t {
    user,
    game_settings,
    item,
    heart,
    stage,
    help,
    world,
    card,
    notice,
    survival,
    message,
    achievement,
    achievement_daily,
    attendance,
    random_box,
    package_info,
};
inline constexpr std::size_t SAVED_STORE_COUNT = 16;

}  // namespace logic::game
