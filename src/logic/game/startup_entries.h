#pragma once
// The features that start-up and logout walk through, each list in the
// order it is walked: the static tables the queue loads one after another,
// the local stores read once the tables and atlases are in, and the resets
// of a logout. A feature fills its own entry when it joins the game; an
// entry that is still empty is passed over.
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

enum class feature_reset : std::size_t {
    item_info,
    user_data,
    heart,
    full_set_info,
    full_set,
    stage_info,
    help,
    world_info,
    card_info,
    card_equip,
    game_connect,
    attendance_connect,
    survival,
    survival_my_info,
    survival_ranking,
    survival_connect,
    friends,
    score,
    stage_connect,
    stage_data,
    event,
    invite_connect,
    invite,
    message_connect,
    message,
    notice,
    world_connect,
    world,
    session,
    friend_connect,
    heart_store,
    game_settings,
    achievement_info,
    achievement_daily_info,
    achievement_daily,
    attendance_info,
    package_info,
};
inline constexpr std::size_t FEATURE_RESET_COUNT = 37;

}  // namespace logic::game
