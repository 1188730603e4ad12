#pragma once
// The walk off the top of the screen after a successful goal, shared by
// the plain walk and the slower one in which she pushes the reward picture
// ahead of her: her two companions follow once she has passed y 300, a
// reward still waiting in the scene lets the gift box fall in behind her,
// and the short frozen moment before the result follows once the right
// companion is out of sight.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end {

class succ_walk : public common_lib::state::state<stages::game::stage_field> {
public:
    // The companions set off once she is this high.
    static constexpr double START_FRIENDS_Y = 300;
    // The gift box falls in once she is this high.
    static constexpr double SHOW_GIFT_BOX_Y = 400;
    static constexpr double STOP_SECONDS = 0.1;

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    // Nothing to undo.
    void exit(stages::game::stage_field&) override {}

    bool is_start_friends() const { return is_start_friends_; }
    bool is_need_show_gift_box() const { return is_need_show_gift_box_; }
    bool is_touched() const { return is_touched_; }

protected:
    struct walk_kind {
        double vel;
        double fps;
        // She pushes the reward picture once she touches it.
        bool pushes_reward;
        // A runaway of a chase stage keeps escaping meanwhile.
        bool escapes_runaway;
    };
    explicit succ_walk(walk_kind in_kind) : kind_(in_kind) {}

private:
    // False when the walk gave way to the falling gift box.
    bool move_hero(stage_field& in_stage, double in_distance);
    bool touches_reward(stage_field& in_stage) const;
    void move_reward(stage_field& in_stage, double in_distance) const;
    void next_state(stage_field& in_stage) const;

    walk_kind kind_;
    bool is_start_friends_ = false;
    bool is_need_show_gift_box_ = false;
    bool is_touched_ = false;
};

}  // namespace stages::game::state::game_end
