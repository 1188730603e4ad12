/*
 * Draws a bubble from the outgame atlas and lays an icon over it once the icon's file has loaded.
 * Building starts when the bubble reaches the stage, and the background goes in first, so the icon
 * lands on top of it. An emptied url_ doubles as the sign that clear() has run.
 */
#include "stages/world/worldmap/stage_btn/reward/reward_bubble.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/display_object.h"
#include "stages/world/worldmap/stage_btn/reward/reward_pictures.h"

namespace stages::world::worldmap::stage_btn::reward {

reward_bubble::reward_bubble(std::string in_icon_url) : url_(std::move(in_icon_url)) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        build();
    });
}

void reward_bubble::build() {
    if (auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, TEXTURE_BG)) {
        bg_ = std::make_shared<rt::image>(texture);
        add_child(bg_);
    }
    if (url_.empty()) return;
    // The load can finish after the bubble is gone, so the callback holds it weakly.
    std::weak_ptr<reward_bubble> me = self<reward_bubble>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        url_,
        [me](const std::string&, const rt::bitmap& in_bitmap) {
            auto bubble = me.lock();
            // A late result is dropped after clear(), as is a second one or a picture of zero
            // width.
            if (!bubble || bubble->icon_ || bubble->url_.empty() || 0 == in_bitmap.width()) return;
            bubble->icon_ = std::make_shared<rt::image>(reward_pictures::getInstance().texture_of(bubble->url_, in_bitmap));
            // Whatever the file's size, the icon is fitted to 60 x 60.
            bubble->icon_->set_width(ICON_SIZE);
            bubble->icon_->set_height(ICON_SIZE);
            bubble->icon_->set_position(ICON_X, ICON_Y);
            bubble->add_child(bubble->icon_);
        },
        true);
}

void reward_bubble::clear() {
    url_.clear();
    if (icon_) {
        icon_->remove_from_parent();
        icon_->dispose_with(true);
    }
    icon_.reset();
    if (bg_) bg_->remove_from_parent();
    bg_.reset();
}

}  // namespace stages::world::worldmap::stage_btn::reward
