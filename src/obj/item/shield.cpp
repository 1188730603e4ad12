/*
 * Gives the thunder item its own picture and, unlike the base, spends the item inside use_item().
 */
#include "obj/item/shield.h"

#include "common_lib/image/image_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_manager.h"

namespace obj::item {

using logic::item::item_enum;
using logic::item::item_manager;

shield::shield() : item_base(item_enum::ITEM_THUNDER) {}

void shield::init() {
    using common_lib::image::image_manager;
    auto texture = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, "item/thunder");
    if (!texture) return;
    img_ = std::make_shared<rt::image>(std::move(texture));
    img_->set_y(IMG_Y);
    img_->set_alpha(1);
    img_->set_width(IMG_SIZE);
    img_->set_height(IMG_SIZE);
    add_child(img_);
}

void shield::reset() {
    if (img_) img_->set_alpha(1);
    item_base::reset();
}

bool shield::use_item() {
    // Comes before every other check, so an unlimited shield also works in a costume trial, and it
    // stays visible and unmarked.
    if (is_unlimited_) return true;
    if (!item_base::use_item()) return false;
    // Marking and hiding wait for the item logic to accept; a refusal leaves the shield as it was.
    if (!item_manager::getInstance().use_item(type())) return false;
    did_used_ = true;
    hide();
    return true;
}

}  // namespace obj::item
