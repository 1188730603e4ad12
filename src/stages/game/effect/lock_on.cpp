/*
 * Plays one animation on a board cell and then removes itself in steps. Reaching the stage builds
 * the clip, the clip's completion hides it and starts a timer, and the timer clears the mark,
 * takes it off its parent and has the owner forget it.
 */
#include "stages/game/effect/lock_on.h"

#include <cmath>

#include "conf.h"
#include "logic/enums.h"
#include "obj/tile/util_tile.h"
#include "runtime/core/loop.h"
#include "stages/game/effect/pet_effect.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::effect {

lock_on::lock_on(pet_effect& in_owner, int in_col, int in_row, double in_board_y) : owner_(in_owner) {
    set_touchable(false);
    set_position(obj::tile::util_tile::calc_tile_list_pos_x(in_col),
                 std::trunc(in_board_y) + obj::tile::util_tile::calc_tile_list_pos_y(in_row));
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

lock_on::~lock_on() { clear(); }

void lock_on::init() {
    set_scale(DESIGN_SCALE);
    // The clip sits on the cell's centre however the screen is scaled.
    const double k =
        conf::is_mobile() ? CLIP_OFFSET * DESIGN_SCALE : CLIP_OFFSET / logic::enums::RESOLUTION_RATIO;
    // On mobile k is 18 * 1.536 = 27.648, so the two offsets are 33.648 and 34.648.
    deco_ = ui::util::skeleton::util::init_deco(self<rt::container>(), SKELETON_FILE, ARMATURE, k + 6, k + 7, false);
    complete_listener_ =
        deco_->add_listener(ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { on_complete(); });
}

void lock_on::on_complete() {
    if (deco_) deco_->hide();
    // Clearing waits for the timer because clear() drops the clip and the listener whose event is
    // being handled here.
    release_timer_ = rt::loop::current().call_after_ms(RELEASE_DELAY_MS, [this] {
        clear();
        // The parent and the owner's list both let go of the mark below; keep holds it until the
        // lambda ends.
        auto keep = self<lock_on>();
        remove_from_parent();
        owner_.remove_lock_on(this);
    });
}

void lock_on::clear() {
    added_listener_.reset();
    complete_listener_.reset();
    release_timer_.cancel();
    deco_ = ui::util::skeleton::util::clear_deco(deco_);
}

}  // namespace stages::game::effect
