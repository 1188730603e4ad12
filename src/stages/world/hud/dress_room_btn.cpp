/*
 * Shows the face of the current costume set as a button that opens the dress room popup. The
 * constructor builds button and label; show subscribes to the set manager's refresh event and hide
 * drops the subscription, so events change the face only in between. clear ends the subscription
 * as well and lets go of both pictures.
 */
#include "stages/world/hud/dress_room_btn.h"

#include "common_lib/image/image_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world::hud {

namespace {
using logic::dress_room::full_set::full_set_manager;
using ui::util::gpu::util;

std::shared_ptr<rt::texture> current_face() {
    const full_set_manager& sets = full_set_manager::getInstance();
    return sets.get_face_big_texture(sets.current_full_set_index());
}
}  // namespace

dress_room_btn::dress_room_btn() {
    auto face = current_face();
    // Without a face here neither button nor label is made, and refresh_face does not make them
    // later, as it returns on a null btn_.
    if (!face) return;
    btn_ = util::init_btn_using_texture(
        nullptr, face, nullptr,
        [](rt::event&) { logic::game::game_manager::getInstance().show_popup(POPUP_DRESS_ROOM); }, 0, 0, true);
    btn_->set_width(FACE_SIZE);
    btn_->set_height(FACE_SIZE);
    add_child(btn_);
    if (auto label = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, TEXTURE_LABEL)) {
        img_str_ = std::make_shared<rt::image>(label);
        img_str_->set_position(LABEL_X, LABEL_Y);
        // The label is a sibling of the button, so it must not take touches itself.
        img_str_->set_touchable(false);
        add_child(img_str_);
    }
}

void dress_room_btn::show() {
    refresh_ = full_set_manager::getInstance().add_listener(full_set_manager::EVENT_REFRESH,
                                                            [this](rt::event&) { refresh_face(); });
    // The set may have changed while hidden, when nothing was listening.
    refresh_face();
    set_visible(true);
}

void dress_room_btn::hide() {
    refresh_.reset();
    set_visible(false);
}

void dress_room_btn::refresh_face() {
    auto face = current_face();
    if (!btn_ || !face) return;
    btn_->set_up_texture(face);
    // Set again after the swap, so the new face is drawn 120 by 120 whatever its own size.
    btn_->set_width(FACE_SIZE);
    btn_->set_height(FACE_SIZE);
}

void dress_room_btn::clear() {
    refresh_.reset();
    btn_ = util::clear_btn(btn_);
    img_str_ = util::clear_img(img_str_, false);
}

}  // namespace stages::world::hud
