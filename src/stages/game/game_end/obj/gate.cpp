/*
 * Loads one picture when the gate reaches the stage, then scrolls the whole container through the
 * shared scroll_step(), using its own position and stop flag.
 */
#include "stages/game/game_end/obj/gate.h"

#include "common_lib/image/image_manager.h"
#include "stages/game/game_end/scroll_step.h"
#include "ui/util/gpu/util.h"

namespace stages::game::game_end::obj {

gate::gate() {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

gate::~gate() { clear(); }

void gate::init() {
    img_gate_ = ui::util::gpu::util::init_img(
        self<rt::container>(), common_lib::image::image_manager::getInstance().get_atlas(ATLAS), TEXTURE, 0,
        IMG_OFFSET_Y);
    // Stored at a quarter of its size.
    if (img_gate_) ui::util::gpu::util::set_big_big_scale(img_gate_.get());
}

void gate::reset() {
    set_y(START_POS_Y);
    is_out_of_region_ = false;
}

void gate::show() {
    // Rewinds the position and lowers the stop flag; without it a gate that had already stopped
    // would stay where it was.
    reset();
    set_visible(true);
}

void gate::hide() {
    reset();
    set_visible(false);
}

bool gate::update(double in_move_elapsed) { return scroll_step(*this, is_out_of_region_, in_move_elapsed); }

void gate::clear() {
    // Keeps a cleared gate from loading its picture when it is added to the stage afterwards.
    added_listener_.reset();
    img_gate_ = ui::util::gpu::util::clear_img(img_gate_);
}

}  // namespace stages::game::game_end::obj
