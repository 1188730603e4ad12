/*
 * Sets off a single burst beside Zizi, waits half a second and hands over to
 * state_ready_chase_zizi_run. The burst is made in enter and belongs to the stage's tile effects,
 * so execute has only the time to count.
 */
#include "stages/game/state/ready/chase/state_ready_chase_zizi_surprise.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"

namespace stages::game::state::ready::chase {

namespace {

// The burst sits a little right of and above Zizi's position.
constexpr double BURST_OFFSET_X = 20;
constexpr double BURST_OFFSET_Y = -20;

}  // namespace

state_ready_chase_zizi_surprise& state_ready_chase_zizi_surprise::getInstance() {
    return common_lib::owner::run().get<state_ready_chase_zizi_surprise>(
        [] { return std::unique_ptr<state_ready_chase_zizi_surprise>(new state_ready_chase_zizi_surprise(guard{})); });
}

void state_ready_chase_zizi_surprise::enter(stages::game::stage_field& in_owner) {
    // Starts from zero on each entry, or a second opening would skip the pause.
    total_time_ = 0;
    auto* zizi = in_owner.zizi();
    auto* effects = in_owner.tile_effect();
    // Without Zizi or the effects there is no burst, but execute still counts the time and the
    // opening goes on.
    if (!zizi || !effects) return;
    // The box tile's burst.
    effects->make_item_using_pos(logic::tile::tile_enum::TILE_SPECIAL_TILE, logic::tile::tile_enum::BREAK_TYPE_ETC,
                                 static_cast<int>(zizi->x() + BURST_OFFSET_X),
                                 static_cast<int>(zizi->y() + BURST_OFFSET_Y), false);
}

void state_ready_chase_zizi_surprise::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    // Checked once a frame: with frames of 0.2 seconds the change comes on the third, at 0.6.
    if (total_time_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_chase_zizi_run::getInstance());
}

// The burst removes itself when it has played.
void state_ready_chase_zizi_surprise::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready::chase
