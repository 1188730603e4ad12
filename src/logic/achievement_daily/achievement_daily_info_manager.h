#pragma once
// The day's progress on the daily goals, by daily index. Entries are made
// when first counted, read from the store or from the server; every change
// is saved to the store "achievement_daily_data" at once and, when logged
// in, each counted increment is reported.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "logic/achievement_daily/achievement_daily_info.h"

namespace logic::achievement_daily {

class achievement_daily_info_manager {
    struct guard {};

public:
    using json = achievement_daily_info::json;

    explicit achievement_daily_info_manager(guard) {}
    static achievement_daily_info_manager& getInstance();

    // Refuses an index or condition below 0 and a value below 1; counts
    // only the goal's own condition (a new entry stays either way).
    bool add_value(std::int32_t in_index, std::int32_t in_condition_index, std::int32_t in_value);
    bool set_value(std::int32_t in_index, std::int32_t in_value);
    // A complete goal's reward: offline at once, online through the take
    // request (the entry changes on its answer).
    bool take_reward(std::int32_t in_index);

    achievement_daily_info* get_info(std::int32_t in_index);
    std::int32_t get_current_value(std::int32_t in_index) const;
    // Rewards waiting: entries in the complete state.
    std::uint32_t complete_and_not_receive_reward_count() const;

    // The stored "i" object, read as stored.
    bool load(const json& in_object);
    json save() const;
    // Replaces the day's progress with the server's (index, value, reward
    // received) triples; saves.
    bool load_from_server(const std::vector<std::array<std::int64_t, 3>>& in_triples);
    bool reset();
    const std::map<std::int32_t, achievement_daily_info>& data() const { return data_; }

private:
    achievement_daily_info& take_or_create(std::int32_t in_index);

    std::map<std::int32_t, achievement_daily_info> data_;
};

}  // namespace logic::achievement_daily
