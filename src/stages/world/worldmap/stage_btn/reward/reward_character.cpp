/*
 * Wraps one skeleton clip, placed at the origin at the given scale, and keeps the clip's showing
 * in step with the container's visibility.
 */
#include "stages/world/worldmap/stage_btn/reward/reward_character.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace stages::world::worldmap::stage_btn::reward {

reward_character::reward_character(std::string in_file, std::string in_armature, double in_scale) {
    set_touchable(false);
    deco_ = std::make_shared<ui::gpu::decoration>(std::move(in_file), std::move(in_armature), false);
    deco_->set_rect_info(0, 0, in_scale, in_scale);
    add_child(deco_);
    deco_->init();
}

void reward_character::show() {
    if (deco_) deco_->show();
    reward_abstract::show();
}

void reward_character::hide() {
    if (deco_) deco_->hide();
    reward_abstract::hide();
}

// Takes over what clear_deco() returns; show() and hide() check deco_, so a null there is fine.
void reward_character::clear() { deco_ = ui::util::skeleton::util::clear_deco(deco_); }

}  // namespace stages::world::worldmap::stage_btn::reward
