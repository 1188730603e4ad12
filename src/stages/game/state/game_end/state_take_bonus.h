#pragma once
// The wait for a bonus stage's prize before the result decision: once the
// result carries its prize (at once, or when "event_take_bonus" says so),
// two seconds pass and the decision runs. The listener lives only while
// the state is current.
#include "common_lib/state/state.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end {

class state_take_bonus : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 2;

    explicit state_take_bonus(guard) {}
    state_take_bonus(const state_take_bonus&) = delete;
    state_take_bonus& operator=(const state_take_bonus&) = delete;

    static state_take_bonus& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    bool is_show_gift() const { return is_show_gift_; }
    bool is_listening() const { return take_bonus_listener_.active(); }

private:
    // The prize is present, or the listener waits for it.
    void check_show_gift();

    double elapsed_ = 0;
    bool is_show_gift_ = false;
    stages::game::stage_field* stage_ = nullptr;
    rt::subscription take_bonus_listener_;
};

}  // namespace stages::game::state::game_end
