#pragma once
// The day's progress on one daily goal: its condition copied from the
// table when the entry is made (-1 and 0 without a level: it never
// counts), the day's count and its state (doing, complete, taken).
#include <cstdint>

#include "runtime/io/local_store.h"

namespace logic::achievement_daily {

class achievement_daily_info {
public:
    using json = rt::local_store::value;

    static constexpr const char* KEY_CURRENT_VALUE = "cur_v";
    static constexpr const char* KEY_STATE = "s";

    explicit achievement_daily_info(std::int32_t in_index);

    // Counts when the condition is the goal's; counts go on after the
    // target and after the take.
    bool add_value(std::int32_t in_condition_index, std::int32_t in_value);
    bool set_value(std::int32_t in_value);
    // Offline the reward becomes a gift in the message box; then taken,
    // and the take is raised on achievement_daily_manager.
    bool take_reward();

    // The stored record {"cur_v", "s"}, read as stored.
    bool load(const json& in_record);
    json save() const;
    bool load_from_server(std::int32_t in_value, bool in_reward_received);

    std::int32_t index() const { return index_; }
    std::int32_t condition_index() const { return condition_index_; }
    std::int32_t condition_value() const { return condition_value_; }
    std::int32_t current_value() const { return current_value_; }
    std::int32_t state() const { return state_; }

private:
    void check_complete();
    void deliver_reward_offline() const;

    std::int32_t index_;
    std::int32_t condition_index_ = -1;
    std::int32_t condition_value_ = 0;
    std::int32_t current_value_ = 0;
    std::int32_t state_ = 0;
};

}  // namespace logic::achievement_daily
