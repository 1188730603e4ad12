/*
 * Loads one picture when the reward reaches the stage and adds it without resizing. Until the load
 * ends the reward is on stage but draws nothing.
 */
#include "stages/world/worldmap/stage_btn/reward/reward_img.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/display_object.h"
#include "stages/world/worldmap/stage_btn/reward/reward_pictures.h"

namespace stages::world::worldmap::stage_btn::reward {

// in_file is appended to the base address as it stands, and the full url_ is also the key under
// which reward_pictures shares the picture.
reward_img::reward_img(std::string in_file)
    : url_(conf::cdnurl() + logic::enums::IMG_BASE_PATH + std::move(in_file)) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        load();
    });
}

void reward_img::load() {
    std::weak_ptr<reward_img> me = self<reward_img>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        url_,
        [me](const std::string&, const rt::bitmap& in_bitmap) {
            auto picture = me.lock();
            // Emptying url_ in clear() makes a result that arrives later count for nothing.
            if (!picture || picture->img_ || picture->url_.empty() || 0 == in_bitmap.width()) return;
            picture->img_ = std::make_shared<rt::image>(reward_pictures::getInstance().texture_of(picture->url_, in_bitmap));
            picture->add_child(picture->img_);
        },
        true);
}

void reward_img::clear() {
    url_.clear();
    if (img_) {
        img_->remove_from_parent();
        img_->dispose_with(true);
    }
    img_.reset();
}

}  // namespace stages::world::worldmap::stage_btn::reward
