/*
 * Plays Zizi's jump as two linear tweens, a rise that grows her and a fall that brings her back to
 * scale 1 at the landing height. The fall is created when the rise completes, and its own
 * completion sets is_arrive_. execute polls that flag, so the change of state happens in the frame
 * update and not inside a tween callback.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_jump.h"

#include "obj/character/runaway/zizi.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/world3_start/zizi_on_map.h"

namespace stages::world::state::tutorial::world3_start {

namespace {
constexpr double JUMP_FPS = 24;
constexpr double JUMP_DISTANCE = 270;
constexpr double JUMP_SCALE = 1.2;
}  // namespace

void state_tuto_zizi_jump::enter(stages::world::stage_world& in_owner) {
    is_arrive_ = false;
    // A jump of an earlier visit that still runs must not land this one.
    alive_ = std::make_shared<bool>(true);
    auto* zizi = zizi_of(in_owner);
    if (!zizi) return;
    // From y 500 she lands at 230, and the rise ends halfway at 365 after half a second.
    dest_y_ = zizi->y() - JUMP_DISTANCE;
    zizi->set_fps(JUMP_FPS);
    const double x0 = zizi->x();
    const double w0 = zizi->width();
    const double h0 = zizi->height();
    std::shared_ptr<obj::character::runaway::zizi> me = zizi->self<obj::character::runaway::zizi>();
    rt::display_object* node = zizi;
    // The scaling grows about her box as it was when she took off; the
    // tween's own y is the centre line of the jump.
    auto keep_centred = [node, x0, w0, h0] {
        // At scale 1.2 a box 100 wide shifts left by 10, half of the 20 it has grown, so its
        // middle stays put.
        const double scale = node->scale_x();
        node->set_x(x0 + (1 - scale) / 2 * w0);
        node->set_y(node->y() + (1 - scale) / 2 * h0);
    };
    const double half = DURATION / 2;
    auto rise = rt::juggler::main().tween(node, me, half, rt::transition::linear);
    rise->animate(rt::props::scale_x(me), JUMP_SCALE)
        .animate(rt::props::scale_y(me), JUMP_SCALE)
        .animate(rt::props::y(me), (zizi->y() + dest_y_) / 2);
    rise->on_update(keep_centred);
    std::weak_ptr<obj::character::runaway::zizi> weak = me;
    // Held weakly on purpose: a strong copy in the callbacks would keep the token of an earlier
    // visit alive, and the expired checks would no longer tell the visits apart.
    std::weak_ptr<bool> visit = alive_;
    const double dest = dest_y_;
    rise->on_complete([this, weak, visit, keep_centred, half, dest] {
        auto shown = weak.lock();
        // Zizi may be gone by the top of the jump, or enter may have replaced the token; in either
        // case no fall starts.
        if (!shown || visit.expired()) return;
        auto fall = rt::juggler::main().tween(shown.get(), shown, half, rt::transition::linear);
        fall->animate(rt::props::scale_x(shown), 1).animate(rt::props::scale_y(shown), 1).animate(rt::props::y(shown), dest);
        fall->on_update(keep_centred);
        fall->on_complete([this, visit] {
            if (!visit.expired()) is_arrive_ = true;
        });
    });
}

void state_tuto_zizi_jump::execute(stages::world::stage_world& in_owner, double) {
    if (!is_arrive_) return;
    if (auto* zizi = zizi_of(in_owner)) zizi->set_view_front();
    to_idle_and_next_step(in_owner);
}

}  // namespace stages::world::state::tutorial::world3_start
