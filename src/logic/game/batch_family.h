#pragma once
// The features that take part in the basic-info and overall-info batches,
// one value per request row that another feature's connect manager sends.
// Within each batch the values are in sending order; the user record's own
// rows are sent by user_connect_manager and need no entry. (The sync's
// uploads go by family of records: offline_changes.)
namespace logic::game {

enum class batch_family {
    // The player's data. Friends are asked through the platform, also offline.
    basic_heart,
    basic_item,
    basic_friends,
    basic_dress,
    basic_help,
    basic_card,
    // (the purchase history is the user record's row)
    basic_world,
    basic_stage,
    // (the name, play totals and options are the user record's rows)
    basic_achievement_daily,
    basic_achievement,
    basic_share_img,
    // The game-wide tables the server may override.
    overall_goods,
    overall_event,
    overall_action_reward,
    overall_stage_reward,
    overall_invite,
    count
};

}  // namespace logic::game
