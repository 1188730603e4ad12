#pragma once
// A card or random-box shield has absorbed an enemy's hit: for a second
// the card that saved her stands over her head while the enemy is thrown
// away, then the interrupted state runs again. Without a card to show the
// enemy simply goes at once.
#include "common_lib/state/state.h"

namespace obj::monster {
class monster;
}
namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state {

class state_shield_card : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // Seconds the card stays up.
    static constexpr double DURATION = 1;

    explicit state_shield_card(guard) {}
    state_shield_card(const state_shield_card&) = delete;
    state_shield_card& operator=(const state_shield_card&) = delete;

    static state_shield_card& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // The enemy whose hit was absorbed; null is ignored.
    void collision_monster(obj::monster::monster* in_monster) {
        if (in_monster) collision_monster_ = in_monster;
    }
    obj::monster::monster* collision_monster() const { return collision_monster_; }

private:
    bool show_card(stages::game::stage_field& in_stage);
    void remove_monster(stages::game::stage_field& in_stage);
    void next_state(stages::game::stage_field& in_stage);

    obj::monster::monster* collision_monster_ = nullptr;
    double total_time_ = 0;
};

}  // namespace stages::game::state
