/*
 * Plays a clip that may load later than the first calls arrive. The wanted texture and animation
 * are therefore remembered, and on_loaded() applies them once the clip is there.
 */
#include "stages/game/game_end/obj/gift_box.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::obj {

gift_box::gift_box() {
    set_touchable(false);
    deco_ = ui::util::skeleton::util::init_deco(nullptr, SKELETON_FILE, ARMATURE, 0, DECO_OFFSET_Y, false, 1, 1, "", "",
                                                [this](rt::event&) { on_loaded(); });
    add_child(deco_);
}

gift_box::~gift_box() { clear(); }

bool gift_box::set_box_texture(const std::string& in_texture) {
    box_texture_ = in_texture;
    if (deco_) deco_->set_texture(BONE_BOX, box_texture_);
    return true;
}

void gift_box::on_loaded() {
    // The box was dressed, shown or hidden before its clip came.
    if (!box_texture_.empty()) deco_->set_texture(BONE_BOX, box_texture_);
    // Replays the requested animation if the box is visible, and stops the clip if it was hidden
    // meanwhile. A visible box with no animation asked for is left alone.
    if (visible() && !ani_.empty())
        deco_->show(ani_);
    else if (!visible())
        deco_->hide();
}

void gift_box::show(const std::string& in_ani) {
    ani_ = in_ani;
    if (deco_) deco_->show(in_ani);
    set_visible(true);
}

void gift_box::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

void gift_box::clear() { deco_ = ui::util::skeleton::util::clear_deco(deco_); }

}  // namespace stages::game::game_end::obj
