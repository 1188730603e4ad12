#pragma once
// Which full set the heroine wears and which one she tries on in a trial
// stage. The run applies the set in force: the trial set while a trial
// runs, else the worn one.
#include <cstdint>

#include "runtime/events/event_dispatcher.h"

namespace logic::dress_room::full_set {

class full_set_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    static constexpr const char* KEY_INDEX = "index";

    explicit full_set_manager(guard) {}
    static full_set_manager& getInstance();

    std::uint32_t current_full_set_index() const { return current_full_set_index_; }
    std::int32_t trial_full_set_index() const { return trial_full_set_index_; }
    // The set the run applies: the trial set while one is set, else the worn set.
    std::uint32_t equip_full_set_index() const;
    // True while a costume trial is set; no booster item can be used then.
    bool is_trial_full_set() const { return -1 != trial_full_set_index_; }
    // Tries a set on; "event_refresh" {index: the set}.
    bool set_trial(std::uint32_t in_index);
    // Ends the trial; "event_refresh" {index: the worn set}.
    void reset_trial();

private:
    std::uint32_t current_full_set_index_ = 0;
    std::int32_t trial_full_set_index_ = -1;
};

}  // namespace logic::dress_room::full_set
