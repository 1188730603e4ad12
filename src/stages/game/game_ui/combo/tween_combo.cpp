/*
 * Runs one reusable tween on the main juggler and calls its completion callback at most once per
 * run.
 */
#include "stages/game/game_ui/combo/tween_combo.h"

#include "runtime/anim/juggler.h"

namespace stages::game::game_ui::combo {

// The completion handler captures this, so the tween must leave the juggler before the object
// dies.
tween_combo::~tween_combo() { stop(); }

rt::tween& tween_combo::start(const std::shared_ptr<rt::display_object>& in_target, double in_seconds,
                              rt::transition in_transition, callback_fn in_done) {
    stop();
    if (!tween_) tween_ = std::make_shared<rt::tween>();
    tween_->reset(in_target, in_seconds, in_transition);
    pending_ = std::move(in_done);
    is_playing_ = true;
    tween_->on_complete([this] {
        is_playing_ = false;
        // Moved out before the call, because the callback may itself call start or stop, which
        // overwrite pending_.
        callback_fn done = std::move(pending_);
        pending_ = nullptr;
        if (done) done();
    });
    rt::juggler::main().add(tween_);
    return *tween_;
}

bool tween_combo::stop() {
    if (!tween_) return false;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
    pending_ = nullptr;
    is_playing_ = false;
    return true;
}

}  // namespace stages::game::game_ui::combo
