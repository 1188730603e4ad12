/*
 * Builds one button from an atlas picture; its press handler holds its own popup number and
 * argument, so each press opens the same popup with the same argument.
 */
#include "stages/world/hud/plain_hud_btn.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world::hud {

plain_hud_btn::plain_hud_btn(const std::string& in_texture, unsigned in_popup, rt::payload in_argument) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_texture);
    btn_ = ui::util::gpu::util::init_btn_using_texture(
        nullptr, texture, nullptr,
        [in_popup, argument = std::move(in_argument)](rt::event&) {
            logic::game::game_manager::getInstance().show_popup(in_popup, argument);
        },
        0, 0, true);
    // Without a button the container stays empty, and show and hide still work on it.
    if (!btn_) return;
    btn_->set_scale(BIG_SCALE);
    add_child(btn_);
}

void plain_hud_btn::clear() { btn_ = ui::util::gpu::util::clear_btn(btn_); }

}  // namespace stages::world::hud
