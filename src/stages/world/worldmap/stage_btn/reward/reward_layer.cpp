/*
 * Picks one kind of picture from the reward's type at construction, then passes show, hide and
 * clear on to it through the common base. The layer may hold no picture at all, for null data or a
 * reward without an icon, so each later call checks picture_ first.
 */
#include "stages/world/worldmap/stage_btn/reward/reward_layer.h"

#include <string>
#include <utility>

#include "logic/reward/reward_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "stages/world/worldmap/stage_btn/reward/reward_bubble.h"
#include "stages/world/worldmap/stage_btn/reward/reward_character.h"
#include "stages/world/worldmap/stage_btn/reward/reward_img.h"

namespace stages::world::worldmap::stage_btn::reward {

namespace {
using logic::reward::reward_enum;
}

reward_layer::reward_layer(const logic::reward::reward_data* in_data) {
    set_touchable(false);
    if (!in_data) return;
    switch (in_data->type()) {
        case reward_enum::TYPE_GOLD:
            picture_ = std::make_shared<reward_img>(FILE_COIN);
            // Positions are offsets from the layer's origin, which the stage button sets to its
            // own place: a button at (200, 300) has its coin at (225, 310).
            picture_->set_position(25, 10);
            break;
        case reward_enum::TYPE_OPEN_SURVIVAL_MODE:
            picture_ = std::make_shared<reward_character>(FILE_SURVIVAL, ARMATURE_SURVIVAL, 0.8);
            picture_->set_position(45, -45);
            break;
        case reward_enum::TYPE_OPEN_CARD_SHOP:
            picture_ = std::make_shared<reward_character>(FILE_CARD_SHOP, ARMATURE_CARD_SHOP, 1);
            picture_->set_position(50, -60);
            break;
        default: {
            // A reward without an icon (the unlimited hearts) would leave an
            // empty bubble over the button, which reads as a broken picture.
            std::string icon = logic::reward::reward_info_manager::getInstance().get_file_path(in_data->type());
            // Leaves before add_child() below, with picture_ still null.
            if (icon.empty()) return;
            // The bubble takes a full address, unlike reward_img, which puts the base before
            // FILE_COIN itself.
            picture_ = std::make_shared<reward_bubble>(std::move(icon));
            picture_->set_position(50, -70);
            break;
        }
    }
    add_child(picture_);
}

void reward_layer::show() {
    if (picture_) picture_->show();
    set_visible(true);
}

void reward_layer::hide() {
    if (picture_) picture_->hide();
    set_visible(false);
}

bool reward_layer::clear() {
    if (picture_) {
        picture_->clear();
        picture_->remove_from_parent();
        picture_.reset();
    }
    return true;
}

}  // namespace stages::world::worldmap::stage_btn::reward
