/*
 * Builds the panel's background and two views at the same height, and fills the star view from the
 * stage row and the stars the player holds. set_info looks up the star count itself, so the caller
 * passes only the row.
 */
#include "ui/popups/start_info/target/target_gpu.h"

#include <algorithm>

#include "logic/stage_data/info/stage_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::target {

namespace {
using ui::util::gpu::util;
}  // namespace

target_gpu::target_gpu(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    img_bg_ = util::init_img(nullptr, in_atlas, "mission/target_bg", 0, BG_Y);
    if (img_bg_) add_child(img_bg_);
    target_star_ = std::make_shared<target_star_gpu>(in_atlas);
    target_star_->set_position(0, BG_Y);
    add_child(target_star_);
    target_user_ = std::make_shared<target_user_gpu>(in_atlas);
    target_user_->set_position(0, BG_Y);
    target_user_->hide();
    add_child(target_user_);
}

bool target_gpu::set_info(const logic::stage_data::data::stage_data* in_stage_data) {
    // A negative index is turned away before it is cast to unsigned for the star lookup.
    if (!in_stage_data || 0 > in_stage_data->index()) return false;
    const std::uint32_t held =
        logic::stage_data::info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(in_stage_data->index()));
    target_star_->show();
    target_user_->hide();
    // The count of held stars doubles as the zero-based index of the next one: 0 held gives the
    // first star, 2 the third, and 3 is capped to 2.
    target_star_->set_info(in_stage_data, std::min<std::uint32_t>(held, 2));
    return true;
}

bool target_gpu::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    if (target_star_) {
        target_star_->clear();
        target_star_ = util::clear_sprite(target_star_);
    }
    if (target_user_) {
        target_user_->clear();
        target_user_ = util::clear_sprite(target_user_);
    }
    return true;
}

}  // namespace ui::popups::start_info::target
