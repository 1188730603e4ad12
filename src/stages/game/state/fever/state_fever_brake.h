#pragma once
// The fever ends: the board goes back from the fever's speed to its speed
// before the fever in a second; then the fever level rises and a fast-up
// without its banner carries the run back into play.
#include "stages/game/state/fever/state_fever_abstract.h"

namespace stages::game::state::fever {

class state_fever_brake : public state_fever_abstract {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_fever_brake(guard) {}
    state_fever_brake(const state_fever_brake&) = delete;
    state_fever_brake& operator=(const state_fever_brake&) = delete;

    static constexpr double TIME = 1;
    static state_fever_brake& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

protected:
    bool set_tile_list_enter(stages::game::tile::tile_list& in_board) override;
};

}  // namespace stages::game::state::fever
