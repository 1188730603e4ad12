#pragma once
// The player's progress on the normal achievements, by achievement index.
// An entry is made when it is first counted, read from the store or from
// the server; every change is saved to the store "achievement_data" at
// once and, when logged in, each counted increment is reported.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "logic/achievement/achievement_info_data.h"

namespace logic::achievement {

class achievement_info_manager {
    struct guard {};

public:
    using json = achievement_info_data::json;

    explicit achievement_info_manager(guard) {}
    static achievement_info_manager& getInstance();

    // Refuses an index or condition below 0 and a value below 1; counts
    // only the current level's condition (a new entry stays either way).
    bool add_value(std::int32_t in_index, std::int32_t in_condition_index, double in_value);
    // The server's total, without a condition test.
    bool set_value(std::int32_t in_index, double in_value, bool in_check_alarm);
    // A complete level's rewards: offline at once, online through the
    // take request (the entry changes on its answer).
    bool take_reward(std::int32_t in_index);

    achievement_info_data* get_info(std::int32_t in_index);
    double get_current_value(std::int32_t in_index) const;
    std::int32_t get_level(std::int32_t in_index) const;
    // Every marked entry, at any level, in index order.
    std::vector<achievement_info_data*> get_need_show_alarm_data_vec();
    // Rewards waiting: entries complete and not all done.
    std::uint32_t complete_and_not_receive_reward_count() const;

    // The stored "i" object: one member per entry, keyed by its index.
    bool load(const json& in_object);
    json save() const;
    // Replaces the progress with the server's (index, level, value)
    // triples; saves.
    bool load_from_server(const std::vector<std::array<std::int64_t, 3>>& in_triples);
    // Empties the progress and saves.
    bool reset();
    const std::map<std::int32_t, achievement_info_data>& data() const { return data_; }

private:
    achievement_info_data& take_or_create(std::int32_t in_index);

    std::map<std::int32_t, achievement_info_data> data_;
};

}  // namespace logic::achievement
