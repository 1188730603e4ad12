#pragma once
// Which full set the heroine wears and which one she tries on in a trial
// stage. The run applies the set in force: the trial set while a trial
// runs, else the worn one.
#include <cstdint>
#include <memory>

#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::dress_room::full_set {

class full_set_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    static constexpr const char* KEY_INDEX = "index";

    explicit full_set_manager(guard) {}
    static full_set_manager& getInstance();

    // The worn set. Until the dress room is built nothing changes it, so the
    // heroine wears the default set 0.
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

    // Levels from the set's level rows: the number of leading rows among
    // the first 39 whose experience threshold is reached (0 to 39); -1 for
    // a set without a table row or without level rows.
    std::int32_t calc_level(std::int64_t in_index, std::int64_t in_exp) const;
    // True from the last level on (the number of rows minus 1); false for a
    // set without a table row.
    bool is_max_level(std::int64_t in_index, std::int64_t in_level) const;
    // The level gauge's fill, 0 to 1, between the thresholds of the rows
    // below and at the level (a missing row counts 0).
    double calc_levelup_ratio(std::int64_t in_full_set_index, std::int64_t in_level, std::int64_t in_exp) const;
    // The set's face in the shared "outgame" atlas; null outside 0 to 4 or
    // while that atlas is not loaded.
    std::shared_ptr<rt::texture> get_face_texture(std::int64_t in_full_set_index) const;
    // The same face drawn large, as the world map's dress-room button shows it.
    std::shared_ptr<rt::texture> get_face_big_texture(std::int64_t in_full_set_index) const;

private:
    std::uint32_t current_full_set_index_ = 0;
    std::int32_t trial_full_set_index_ = -1;
};

}  // namespace logic::dress_room::full_set
