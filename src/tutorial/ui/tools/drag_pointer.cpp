/*
 * Runs the drag lesson's finger as a chain of clip completions: show() plays the click, its end
 * starts the move, and the move's end breaks the tiles and decides by the lesson's step what
 * follows. The game screen is told of each part through tutorial_manager.
 */
#include "tutorial/ui/tools/drag_pointer.h"

#include "runtime/core/loop.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tools/animation.h"

namespace tutorial::ui::tools {

namespace {
using E = logic::tutorial_enum;
logic::tutorial_manager& mgr() { return logic::tutorial_manager::getInstance(); }
}  // namespace

void drag_pointer::init() {
    deco_ = make_animation(*this, FILE, ARMATURE);
    deco_->hide();
    set_touchable(false);
}

void drag_pointer::show() {
    if (!deco_) return;
    mgr().dispatch_state_change_event(E::STATE_DRAG_MODE_RESET_TILE);
    // Subscribed anew on each show, because hide() drops the subscription.
    complete_ = deco_->add_listener(::ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { on_complete(); });
    deco_->show(ANI_CLICK);
    repeat_ = {};
    set_visible(true);
}

void drag_pointer::on_complete() {
    // A completion that arrives after hiding is ignored, and one that arrives after the lesson has
    // ended just puts the finger away.
    if (!visible() || !deco_) return;
    if (!mgr().is_playing(E::TYPE_DRAG_MODE)) {
        hide(true);
        return;
    }
    if (ANI_CLICK == deco_->ani_name()) {
        mgr().dispatch_state_change_event(E::STATE_DRAG_MODE_HIDE_TILE);
        deco_->start_ani(ANI_MOVE);
        return;
    }
    mgr().dispatch_state_change_event(E::STATE_DRAG_MODE_BREAK_TILE);
    const std::uint32_t step = mgr().current_step();
    if (2 <= step && step <= 4) {
        mgr().next_step(REPEAT_MS);
        hide(true);
    } else if (5 == step) {
        repeat_ = rt::loop::current().call_after_ms(REPEAT_MS, [this] { show(); });
        // The repeat was set just above, so it must survive this hide; hide(true) would cancel it
        // and the finger would play once.
        hide(false);
    } else {
        hide(true);
    }
}

void drag_pointer::hide(bool in_clear_timeout) {
    complete_.reset();
    if (in_clear_timeout) repeat_ = {};
    if (deco_) deco_->hide();
    set_visible(false);
}

void drag_pointer::clear() {
    hide(true);
    deco_ = clear_animation(deco_);
}

}  // namespace tutorial::ui::tools
