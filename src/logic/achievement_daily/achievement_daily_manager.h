#pragma once
// The daily goals' day: the time of the next refresh (the next local
// midnight, in ms since 1970; -1 when not set), the expiry check, the
// condition texts and the two events, raised on the instance:
// take_reward_event after a daily reward was taken, refresh_event after
// the server's day replaced the local one.
#include <cstdint>
#include <string>

#include "runtime/events/event_dispatcher.h"

namespace logic::achievement_daily {

class achievement_daily_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr double NO_TIME = -1;

    struct take_reward_event {
        std::int32_t index = 0;
    };
    struct refresh_event {};

    explicit achievement_daily_manager(guard) {}
    static achievement_daily_manager& getInstance();

    void dispatch_take_reward(std::int32_t in_index) { raise(take_reward_event{in_index}); }
    void dispatch_refresh() { raise(refresh_event{}); }

    // Logged in, the server says whether the day has turned; offline a
    // passed refresh time starts a new, empty day.
    bool check_expire_time();
    // The next day at 00:00:00 local time, the milliseconds of now kept;
    // saved.
    bool set_new_time();
    // Back to no refresh time; saved.
    bool reset();
    static std::string str_condition(std::int32_t in_condition_index, double in_condition_value);

    double refresh_time() const { return refresh_time_; }
    // A value that is not a finite number is ignored.
    void set_refresh_time(double in_value);

private:
    double refresh_time_ = NO_TIME;
};

}  // namespace logic::achievement_daily
