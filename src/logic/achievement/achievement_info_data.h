#pragma once
// The player's progress on one normal achievement: the level in hand (-1
// once every level's reward was taken), a copy of that level's condition,
// one running total that every level's target is compared with (the
// targets are cumulative), whether the level is complete, and the mark that
// asks the world map for an alarm.
#include <cstdint>

#include "runtime/io/local_store.h"

namespace logic::achievement {

class achievement_info_data {
public:
    using json = rt::local_store::value;

    static constexpr const char* KEY_LEVEL = "l";
    static constexpr const char* KEY_CURRENT_VALUE = "cur_v";
    static constexpr const char* KEY_NEED_SHOW_ALARM = "n_a";

    // At level 0 with level 0's condition (-1 and 0 when the table has no
    // level 0: such an entry never counts).
    explicit achievement_info_data(std::int32_t in_index);

    // Counts when the condition is the current level's; marks and completes
    // as the total climbs.
    bool add_value(std::int32_t in_condition_index, double in_value);
    // The total as the server keeps it, without a condition test.
    bool set_value(double in_value, bool in_check_alarm);
    // The current level's rewards (offline only: online the server pays),
    // then the next level or -1; raises the take on achievement_manager.
    bool take_reward();

    // The stored record {"l", "cur_v", "n_a"}.
    bool load(const json& in_record);
    json save() const;
    // A level the table lacks becomes -1, all done.
    bool load_from_server(std::int32_t in_level, double in_value);

    std::int32_t index() const { return index_; }
    std::int32_t level() const { return level_; }
    std::int32_t condition_index() const { return condition_index_; }
    double condition_value() const { return condition_value_; }
    double current_value() const { return current_value_; }
    bool is_complete() const { return is_complete_; }
    // 0 when the target is 0.
    double complete_ratio() const;
    bool need_show_alarm() const { return need_show_alarm_; }
    void set_need_show_alarm(bool in_value) { need_show_alarm_ = in_value; }

private:
    // False, the entry unchanged, for a level the table lacks.
    bool set_level(std::int32_t in_level);
    void check_complete();
    void check_alarm(double in_prev_value, double in_new_value);
    void deliver_rewards_offline() const;

    std::int32_t index_;
    std::int32_t level_ = 0;
    std::int32_t condition_index_ = -1;
    double condition_value_ = 0;
    double current_value_ = 0;
    bool is_complete_ = false;
    bool need_show_alarm_ = false;
};

}  // namespace logic::achievement
