/*
 * Keeps one goal's count and moves its state from doing to complete to taken. The condition and
 * target come from the table at construction, so stored and server records carry just progress.
 * Local counting and server values pass through check_complete, while a stored state is taken over
 * as it is. Nothing here saves: the callers write the store after a change.
 */
#include "logic/achievement_daily/achievement_daily_info.h"

#include <limits>

#include "logic/Session.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_manager.h"

namespace logic::achievement_daily {

namespace {
using E = achievement_daily_enum;

// A missing or non-numeric field gives 0. The limits are applied while the value is still a
// double, because casting an out-of-range double to an integer is undefined: 3000000000 becomes
// 2147483647.
std::int32_t read_int32(const achievement_daily_info::json& in_record, const char* in_key) {
    const auto found = in_record.find(in_key);
    if (found == in_record.end() || !found->is_number()) return 0;
    const double value = found->get<double>();
    constexpr double LOW = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGH = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < LOW ? LOW : value > HIGH ? HIGH : value);
}
}  // namespace

achievement_daily_info::achievement_daily_info(std::int32_t in_index) : index_(in_index) {
    if (const auto* detail = local_data::getInstance().get_detail_data_using_index(in_index)) {
        condition_index_ = detail->condition_index();
        condition_value_ = static_cast<std::int32_t>(detail->condition_value());
    }
}

// Moves only from doing to complete, so a taken goal stays taken however far it counts. With
// target 3 and count 2, adding 1 gives 3 and completes it.
void achievement_daily_info::check_complete() {
    if (E::STATE_DOING == state_ && current_value_ >= condition_value_) state_ = E::STATE_COMPLETE;
}

bool achievement_daily_info::add_value(std::int32_t in_condition_index, std::int32_t in_value) {
    if (in_condition_index != condition_index_) return false;
    current_value_ += in_value;
    check_complete();
    return true;
}

bool achievement_daily_info::set_value(std::int32_t in_value) {
    current_value_ = in_value;
    check_complete();
    return true;
}

bool achievement_daily_info::take_reward() {
    if (E::STATE_COMPLETE != state_) return false;
    // Logged in, this runs on the server's answer to a take, so only the state and the event are
    // left to do here.
    if (!Session::getInstance().did_login()) {
        deliver_reward_offline();
        // Offline this only marks the box as fetched.
        message::connect_manager::getInstance().send_get_message_req();
    }
    // Changed before the event is raised, so its listeners already see the goal as taken.
    state_ = E::STATE_DID_TAKE_REWARD;
    achievement_daily_manager::getInstance().dispatch_take_reward(index_);
    return true;
}

void achievement_daily_info::deliver_reward_offline() const {
    const auto* detail = local_data::getInstance().get_detail_data_using_index(index_);
    if (!detail || detail->reward_vec().empty()) return;
    // Only the first reward is delivered; a daily row is loaded with one.
    const reward::reward_detail_data& prize = detail->reward_vec().front();
    if (!reward::reward_manager::getInstance().take_reward(prize.type(), prize.count(), false)) return;
    message::message_manager::getInstance().show_noti_msg(message::message_manager::NOTI_TYPE_NORMAL, "",
                                                          prize.type(), prize.count(),
                                                          lang::text_of(lang::lang_enum::TXT_ACM_TAKE_REWARD));
}

bool achievement_daily_info::load(const json& in_record) {
    if (!in_record.is_object()) return false;
    current_value_ = read_int32(in_record, KEY_CURRENT_VALUE);
    state_ = read_int32(in_record, KEY_STATE);
    // A state out of its range reads as the nearest one.
    if (state_ < E::STATE_DOING) state_ = E::STATE_DOING;
    if (state_ > E::STATE_DID_TAKE_REWARD) state_ = E::STATE_DID_TAKE_REWARD;
    return true;
}

achievement_daily_info::json achievement_daily_info::save() const {
    return json{{KEY_CURRENT_VALUE, current_value_}, {KEY_STATE, state_}};
}

// The state is worked out again from the server's figures. With target 3, a value of 5 not yet
// received gives complete, and a received one gives taken whatever the value.
bool achievement_daily_info::load_from_server(std::int32_t in_value, bool in_reward_received) {
    current_value_ = in_value;
    state_ = in_reward_received ? E::STATE_DID_TAKE_REWARD : E::STATE_DOING;
    if (!in_reward_received) check_complete();
    return true;
}

}  // namespace logic::achievement_daily
