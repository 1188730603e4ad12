/*
 * Sets off one tile effect beside Zizi on entering, then asks only for a pause; unlike states that
 * end with pause_and_next_step, it requests no next step.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_surprise.h"

#include "logic/tile/tile_enum.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_ready {

namespace {
// The burst sits a little right of and above Zizi's position.
constexpr double BURST_DX = 20;
constexpr double BURST_DY = -20;
}  // namespace

void state_tuto_ready_zizi_surprise::enter(stages::game::stage_field& in_owner) {
    auto* zizi = in_owner.zizi();
    auto* effects = in_owner.tile_effect();
    if (!zizi || !effects) return;
    // The position is cut to whole numbers after the offset is added: Zizi at 294, 500.5 gives a
    // burst at 314, 480.
    effects->make_item_using_pos(logic::tile::tile_enum::TILE_SPECIAL_TILE, logic::tile::tile_enum::BREAK_TYPE_ETC,
                                 static_cast<int>(zizi->x() + BURST_DX), static_cast<int>(zizi->y() + BURST_DY),
                                 false);
}

// The pause is asked for on every frame this state runs, whatever time has passed.
void state_tuto_ready_zizi_surprise::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world3_end_ready
