#pragma once
// What play uses of the normal achievements: the counts a run holds back
// until it ends (kept in memory only, so a run that never ends commits
// nothing), the condition texts, the choice of the one alarm the world map
// shows, and the two events, raised on the instance: take_reward_event
// after a level's reward was taken, refresh_event after the server's
// progress replaced the local one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/achievement/achievement_reserved_data.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::achievement {

class achievement_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr unsigned POPUP_ACHIEVEMENT_ALARM = 87;
    // Box overlays are tile kind 25; creatures 1 to 7.
    static constexpr std::int32_t TILE_KIND_BOX = 25;

    struct take_reward_event {
        std::int32_t index = 0;
    };
    struct refresh_event {};

    explicit achievement_manager(guard) {}
    static achievement_manager& getInstance();

    void dispatch_take_reward(std::int32_t in_index) { raise(take_reward_event{in_index}); }
    void dispatch_refresh() { raise(refresh_event{}); }

    // The in-run counters: held back until add_reserved_value.
    bool add_value_tile_break(std::int32_t in_tile_kind, std::int32_t in_count);
    bool add_value_use_item(std::int32_t in_item_index);
    bool reserve_value_in_game(std::int32_t in_index, std::int32_t in_condition_index, std::int32_t in_value);
    // Counts every reservation in the order of its first one (what the
    // progress refuses is dropped) and empties the list; false when
    // nothing was reserved since the last commit.
    bool add_reserved_value();
    // The reservations since the last commit; none when there is no list.
    const std::optional<std::vector<achievement_reserved_data>>& reserved() const { return reserved_; }

    // The condition's text with its value; "" for an unknown condition.
    static std::string str_condition(std::int32_t in_condition_index, double in_condition_value);
    // Opens the alarm popup for the marked entry that ranks first (ratio,
    // then level, then index, highest first) and clears its mark; false
    // when none is marked.
    bool check_show_alarm();

private:
    std::optional<std::vector<achievement_reserved_data>> reserved_;
};

}  // namespace logic::achievement
