/*
 * Waits until the container reaches the stage before building the fairy's decoration. Until then
 * set_texture answers false, while show and hide still switch the container's own visibility.
 */
#include "ui/figure/friend/lily.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace ui::figure::friend_ {

lily::lily() {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Dropped first, so a later return to the stage builds no second decoration.
        added_listener_.reset();
        init();
    });
}

lily::~lily() { clear(); }

void lily::init() {
    deco_ = ui::util::skeleton::util::init_deco(self<rt::container>(), SKELETON_FILE, ARMATURE, 0, 0, false);
}

bool lily::set_texture(const std::string& in_name) {
    if (in_name.empty() || !deco_) return false;
    return deco_->set_texture(BONE_FAIRY, in_name);
}

void lily::show() {
    if (deco_) deco_->show();
    set_visible(true);
}

void lily::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

void lily::clear() {
    // A fairy cleared before it reaches the stage must not build its part afterwards.
    added_listener_.reset();
    deco_ = ui::util::skeleton::util::clear_deco(deco_);
}

}  // namespace ui::figure::friend_
