/*
 * Runs a banner's opacity through its phases with one reused tween. Each phase starts the next
 * from a callback: the end of the fade-in calls the hook, then sets a timer or goes straight to
 * fade_out(), whose end hides the banner.
 */
#include "stages/game/game_ui/word/word_cycle.h"

#include <algorithm>

#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/tween_props.h"

namespace stages::game::game_ui::word {

word_cycle::word_cycle(rt::display_object& in_banner, timing in_timing) : banner_(&in_banner), timing_(in_timing) {}

word_cycle::~word_cycle() { stop_fade(); }

void word_cycle::show() {
    if (timing_.show_drops_hold) holds_.clear();
    banner_->set_visible(true);
    banner_->set_alpha(0);
    fade(1, timing_.fade_in_sec, [this] {
        if (on_shown_) on_shown_();
        if (!timing_.hold_ms) return;
        if (0 == *timing_.hold_ms) {
            fade_out();
            return;
        }
        // Finished handles are removed here, or the list would grow with each show.
        std::erase_if(holds_, [](const rt::timer_handle& in_hold) { return !in_hold.active(); });
        holds_.push_back(rt::loop::current().call_after_ms(*timing_.hold_ms, [this] { fade_out(); }));
    });
}

void word_cycle::fade_out() {
    // A fade-in cut off at 0.4 jumps to 1 first, so the fade-out covers the full range.
    banner_->set_alpha(1);
    fade(0, timing_.fade_out_sec, [this] { banner_->set_visible(false); });
}

void word_cycle::reset() {
    stop_fade();
    banner_->set_visible(false);
}

void word_cycle::fade(double in_to, double in_seconds, std::function<void()> in_done) {
    stop_fade();
    if (!tween_) tween_ = std::make_shared<rt::tween>();
    auto node = banner_->self<rt::display_object>();
    tween_->reset(node, in_seconds, timing_.transition);
    tween_->animate(rt::props::alpha(node), in_to);
    is_fading_ = true;
    tween_->on_complete([this, done = std::move(in_done)] {
        // Must come before done(), which may start the next fade and raise the flag again; the
        // other order would leave it false during that fade.
        is_fading_ = false;
        done();
    });
    rt::juggler::main().add(tween_);
}

void word_cycle::stop_fade() {
    is_fading_ = false;
    if (!tween_) return;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
}

}  // namespace stages::game::game_ui::word
