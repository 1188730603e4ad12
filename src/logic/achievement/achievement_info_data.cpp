/*
 * Tracks one achievement: the level reached, the running total and whether that level's target is
 * met. A level change goes through set_level, which copies the kind and target from the table, and
 * the total is then tested against that target. The total runs on from level to level instead of
 * starting again at 0.
 */
#include "logic/achievement/achievement_info_data.h"

#include <cstddef>

#include "logic/Session.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_manager.h"

namespace logic::achievement {

namespace {
// Each toast shows 2 s and hides in 0.5 s, so the next waits that long.
constexpr double NOTICE_GAP_MS = 2500;
// The alarm bands' lower edges, as parts of the target.
constexpr double ALARM_BANDS[] = {0.8, 0.5, 0.3};
}  // namespace

achievement_info_data::achievement_info_data(std::int32_t in_index) : index_(in_index) { set_level(0); }

// On failure nothing changes, and load relies on this to keep the condition set earlier.
bool achievement_info_data::set_level(std::int32_t in_level) {
    const achievement_detail_data* detail = local_data::getInstance().get_detail_data_using_index(index_, in_level);
    if (!detail) return false;
    level_ = in_level;
    condition_index_ = detail->condition_index();
    condition_value_ = detail->condition_value();
    return true;
}

// Not capped: a total of 15 for a target of 10 gives 1.5.
double achievement_info_data::complete_ratio() const {
    return 0 == condition_value_ ? 0 : current_value_ / condition_value_;
}

// Sets the flag but never clears it, so a level stays complete even if its total is later set
// lower.
void achievement_info_data::check_complete() {
    if (is_complete_) return;
    if (current_value_ >= condition_value_) is_complete_ = true;
}

// Marked when the total climbs into a band (from 0.3, 0.5 or 0.8 of the
// target) from below that band's lower edge; a mark waits for the alarm.
void achievement_info_data::check_alarm(double in_prev_value, double in_new_value) {
    if (need_show_alarm_ || in_prev_value >= in_new_value) return;
    const double before = 0 == condition_value_ ? 0 : in_prev_value / condition_value_;
    const double after = 0 == condition_value_ ? 0 : in_new_value / condition_value_;
    // The highest edge comes first, and the first one reached decides. Going from 0.45 to 0.55
    // crosses 0.5 and marks; going from 0.55 to 0.6 finds 0.5 already passed and stops without a
    // mark.
    for (const double edge : ALARM_BANDS) {
        if (after < edge) continue;
        if (before < edge) need_show_alarm_ = true;
        return;
    }
}

bool achievement_info_data::add_value(std::int32_t in_condition_index, double in_value) {
    if (in_condition_index != condition_index_) return false;
    const double before = current_value_;
    // Added even when the level is already complete, since the surplus counts towards the next
    // level.
    current_value_ += in_value;
    check_alarm(before, current_value_);
    check_complete();
    return true;
}

bool achievement_info_data::set_value(double in_value, bool in_check_alarm) {
    const double before = current_value_;
    current_value_ = in_value;
    if (in_check_alarm) check_alarm(before, current_value_);
    check_complete();
    return true;
}

bool achievement_info_data::take_reward() {
    if (achievement_enum::LEVEL_COMPLETE_ALL == level_ || !is_complete_) return false;
    // Has to come before set_level, because the rewards are looked up under the level still held.
    if (!Session::getInstance().did_login()) deliver_rewards_offline();
    if (set_level(level_ + 1)) {
        // The kept total is tested against the new target: with targets of 10 and then 50, a total
        // of 60 completes the second level straight away.
        is_complete_ = false;
        check_complete();
    } else {
        // The complete flag stays set here; the level of -1 is what refuses another take.
        level_ = achievement_enum::LEVEL_COMPLETE_ALL;
    }
    achievement_manager::getInstance().dispatch_take_reward(index_);
    return true;
}

// Each reward becomes a gift in the message box, its toast one after the other.
void achievement_info_data::deliver_rewards_offline() const {
    const achievement_detail_data* detail = local_data::getInstance().get_detail_data_using_index(index_, level_);
    if (!detail) return;
    const std::string text = lang::text_of(lang::lang_enum::TXT_ACM_TAKE_REWARD);
    std::size_t position = 0;
    for (const reward::reward_detail_data& each : detail->reward_vec()) {
        if (reward::reward_manager::getInstance().take_reward(each.type(), each.count(), false))
            message::message_manager::getInstance().show_noti_msg(message::message_manager::NOTI_TYPE_NORMAL, "",
                                                                  each.type(), each.count(), text,
                                                                  static_cast<double>(position) * NOTICE_GAP_MS);
        // Counts refused rewards too, so a second toast waits 2500 ms even when the first was not
        // shown.
        ++position;
    }
}

bool achievement_info_data::load(const json& in_record) {
    if (!in_record.is_object()) return false;
    const auto level = in_record.find(KEY_LEVEL);
    const auto value = in_record.find(KEY_CURRENT_VALUE);
    const auto alarm = in_record.find(KEY_NEED_SHOW_ALARM);
    // A missing or non-integer level reads as 0.
    const std::int32_t stored_level =
        level != in_record.end() && level->is_number_integer() ? level->get<std::int32_t>() : 0;
    current_value_ = value != in_record.end() && value->is_number() ? value->get<double>() : 0;
    need_show_alarm_ = alarm != in_record.end() && alarm->is_boolean() && alarm->get<bool>();
    // All done, or a level the table no longer has: the number stays, the
    // condition is level 0's.
    if (!set_level(stored_level)) level_ = stored_level;
    check_complete();
    return true;
}

// Completion isn't stored, as load works it out again from the total and the target.
achievement_info_data::json achievement_info_data::save() const {
    return json{{KEY_LEVEL, level_}, {KEY_CURRENT_VALUE, current_value_}, {KEY_NEED_SHOW_ALARM, need_show_alarm_}};
}

bool achievement_info_data::load_from_server(std::int32_t in_level, double in_value) {
    current_value_ = in_value;
    // Unlike in load, a level the table lacks is taken as everything finished, and the number
    // received is dropped.
    if (!set_level(in_level)) {
        level_ = achievement_enum::LEVEL_COMPLETE_ALL;
        return true;
    }
    check_complete();
    return true;
}

}  // namespace logic::achievement
