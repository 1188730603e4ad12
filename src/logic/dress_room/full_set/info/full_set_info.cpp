/*
 * Turns one set's experience into a level, and the level into score and gold bonuses. Experience
 * comes from the dress store, the server or set_exp; each path clamps it before calc_level sees
 * it. The two loads and the first set_exp adopt the resulting level silently, while later calls go
 * through check_level_up, which only raises it and sets off the notice and the rewards. did_init_
 * decides between the two.
 */
#include "logic/dress_room/full_set/info/full_set_info.h"

#include <algorithm>

#include "logic/Session.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/save_data.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/action_reward/action_reward_enum.h"
#include "logic/reward/reward_manager.h"

namespace logic::dress_room::full_set::info {

// reset marks the record initialised, so the flag is taken back afterwards. Without that, the
// first experience to arrive would count as a gain and could pay level-up rewards.
full_set_info::full_set_info(std::uint32_t in_index) : index_(in_index) {
    reset();
    did_init_ = false;
}

// The level is the one no experience gives (level 1 where row 0 needs
// none), so the first experience after a reset raises no level-up that the
// set already had.
bool full_set_info::reset() {
    exp_ = 0;
    prev_exp_ = 0;
    level_ = 0;
    is_bought_ = full_set_enum::TYPE_NORMAL == index_;
    // Needed although compute_level refreshes too: for a set without level rows compute_level
    // stops early, and the bonuses for level 0 would not be read.
    refresh();
    compute_level();
    did_init_ = true;
    return true;
}

full_set_info::json full_set_info::save() const { return json{{KEY_EXP, exp_}, {KEY_BUY, is_bought_}}; }

bool full_set_info::load(const json& in_data) {
    if (!in_data.is_object()) return false;
    const auto exp = in_data.find(KEY_EXP);
    const auto buy = in_data.find(KEY_BUY);
    // Both values are set alike, so loaded experience does not look like a recent gain. A missing
    // or mistyped member leaves its field as it was.
    if (exp != in_data.end() && exp->is_number()) exp_ = prev_exp_ = exp->get<std::int64_t>();
    if (buy != in_data.end() && buy->is_boolean())
        is_bought_ = buy->get<bool>() || full_set_enum::TYPE_NORMAL == index_;
    did_init_ = true;
    clamp();
    compute_level();
    return true;
}

bool full_set_info::load_by_server(std::int64_t in_exp) {
    exp_ = prev_exp_ = in_exp;
    is_bought_ = true;
    did_init_ = true;
    clamp();
    compute_level();
    return true;
}

bool full_set_info::set_exp(std::int64_t in_value) {
    // The value is compared before clamping. At 100000, a new value of 120000 counts as a change:
    // it is clamped back to 100000, the store is saved and the result is true.
    if (did_init_ && in_value == exp_) return false;
    // A first value becomes its own predecessor, so no gain is shown for it. Later, going from 200
    // to 350 leaves 200 here.
    prev_exp_ = did_init_ ? exp_ : in_value;
    exp_ = in_value;
    clamp();
    // Saving before the level is updated loses nothing, as the level is not stored but worked out
    // again from the experience on loading.
    save_data::getInstance().save();
    if (did_init_) {
        check_level_up();
    } else {
        compute_level();
        did_init_ = true;
    }
    return true;
}

bool full_set_info::refresh() {
    const data::full_set_data* set = data::local_data::getInstance().get_data_using_index(index_);
    if (!set) return true;
    score_add_ = static_cast<std::int32_t>(set->score_offset(level_));
    gold_add_ = static_cast<std::int32_t>(set->gold_offset(level_));
    return true;
}

void full_set_info::set_level(std::uint32_t in_level) {
    level_ = in_level;
    refresh();
}

void full_set_info::clamp() {
    exp_ = std::clamp(exp_, MIN_EXP, MAX_EXP);
    prev_exp_ = std::clamp(prev_exp_, MIN_EXP, MAX_EXP);
}

// A set without level rows keeps its level and bonuses.
void full_set_info::compute_level() {
    const std::int32_t level = full_set_manager::getInstance().calc_level(index_, exp_);
    if (level < 0) return;
    set_level(static_cast<std::uint32_t>(level));
}

// One level-up a rise, however many levels it passes; offline the device
// pays what the level-up popup announces.
void full_set_info::check_level_up() {
    const std::int32_t level = full_set_manager::getInstance().calc_level(index_, exp_);
    if (level < 0 || static_cast<std::uint32_t>(level) <= level_) return;
    // The level is raised before the listener and the rewards, so whatever they read from this
    // record is already the new level and its bonuses.
    set_level(static_cast<std::uint32_t>(level));
    if (const auto& listener = full_set_info_manager::level_up_listener()) listener(index_);
    if (!Session::getInstance().did_login()) {
        using reward::action_reward::action_reward_enum;
        auto& actions = reward::action_reward::action_reward_data_manager::getInstance();
        for (std::uint32_t action : {action_reward_enum::TYPE_LEVEL_UP_GOLD, action_reward_enum::TYPE_LEVEL_UP_RUBY})
            if (const auto* row = actions.get_data(action))
                reward::reward_manager::getInstance().take_reward(row->reward_type(), row->reward_count(), true);
    }
    // The check reads this record's old and new experience through the manager; set_exp has stored
    // both by now.
    if (full_set_enum::TYPE_NORMAL == index_) full_set_manager::getInstance().check_complete_challenge_kolu_level();
}

}  // namespace logic::dress_room::full_set::info
