#pragma once
// A play state that runs one shield attack and then lets the board crawl
// through the short time stop of a shield. The thunder shield and the
// break-tile button's shield are two such states, told apart by their
// identity and by how far and with what score they break.
#include <cstddef>

#include "common_lib/state/state.h"
#include "stages/game/state/shield_attack.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class shield_attack_state : public common_lib::state::state<stages::game::stage_field> {
public:
    shield_attack_state(const shield_attack_state&) = delete;
    shield_attack_state& operator=(const shield_attack_state&) = delete;

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    const shield_attack& attack() const { return attack_; }

protected:
    shield_attack_state(std::size_t in_rows, bool in_score) : attack_(in_rows, in_score) {}

private:
    shield_attack attack_;
};

}  // namespace stages::game::state
