/*
 * Chains the box's animations: the end of one starts the next, and the end of the last runs the
 * popup's callback. The resting state is stored before playing, so a clip that loads late can
 * still pick it up.
 */
#include "ui/popups/random_box_pick/box_deco.h"

#include <string>

namespace ui::popups::random_box_pick {

void box_deco::set_idle() {
    resting_ = ANI_IDLE;
    start_ani(ANI_IDLE);
}

void box_deco::set_opened() {
    resting_ = ANI_OPENED;
    start_ani(ANI_OPENED);
}

void box_deco::onLoadedAramture(rt::event& in_event) {
    decoration::onLoadedAramture(in_event);
    start_ani(resting_);
}

void box_deco::play_open_ani() { play(ANI_READY); }

void box_deco::play_open_again_ani() { play(ANI_OPEN); }

// If nothing starts, no completion event will follow, so the callback runs here, before play
// returns.
void box_deco::play(const char* in_ani) {
    if (start_ani(in_ani)) return;
    resting_ = ANI_OPENED;
    opened();
}

void box_deco::onComplete(rt::event& in_event) {
    decoration::onComplete(in_event);
    const std::string ani = ani_name();
    if (ANI_READY == ani) {
        play(ANI_OPEN);
    } else if (ANI_OPEN == ani) {
        set_opened();
        opened();
    }
}

void box_deco::opened() {
    // A copy: the popup may end the box.
    const std::function<void()> callback = on_opened_;
    if (callback) callback();
}

bool box_deco::clear() {
    on_opened_ = nullptr;
    return decoration::clear();
}

}  // namespace ui::popups::random_box_pick
