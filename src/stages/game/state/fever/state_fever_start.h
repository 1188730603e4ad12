#pragma once
// The fever begins: the board brakes to a stop in half a second, enemies and
// their warnings go, the walls take the fever's picture and the fever word
// plays; when the word has played the fever proper runs.
#include "runtime/events/event_dispatcher.h"
#include "stages/game/state/fever/state_fever_abstract.h"

namespace stages::game::state::fever {

class state_fever_start : public state_fever_abstract {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_fever_start(guard);
    state_fever_start(const state_fever_start&) = delete;
    state_fever_start& operator=(const state_fever_start&) = delete;

    static constexpr double MOVE_DURATION = 0.5;
    static state_fever_start& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    bool is_moving() const { return is_moving_; }
    bool is_complete_show_text() const { return is_complete_show_text_; }

protected:
    bool set_tile_list_enter(stages::game::tile::tile_list& in_board) override;

private:
    bool is_moving_ = false;
    bool is_complete_show_text_ = false;
    // Kept for the life of the process, as the state is.
    rt::subscription text_complete_;
};

}  // namespace stages::game::state::fever
