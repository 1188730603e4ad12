/*
 * Holds an item's picture and the checks on whether it may be used. Joining the stage runs init()
 * through the virtual call, so a derived widget builds its own content. use_item() here only
 * answers; derived classes spend the item and set did_used_, which refuses further use until
 * reset().
 */
#include "obj/item/item_base.h"

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "ui/util/gpu/util.h"

namespace obj::item {

using logic::item::item_enum;
using logic::item::item_info_manager;

item_base::item_base(std::uint32_t in_index) : type_(in_index) {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Ends the subscription first, so leaving and rejoining the stage does not build a second
        // picture.
        added_listener_.reset();
        init();
    });
}

item_base::~item_base() = default;

void item_base::init() { init_img(); }

void item_base::init_img() {
    auto texture = item_info_manager::getInstance().get_texture(type_);
    if (!texture) return;
    img_ = std::make_shared<rt::image>(std::move(texture));
    add_child(img_);
}

// Leaves the widget's own visibility alone: after hide(), show() is needed as well.
void item_base::reset() {
    if (img_) img_->set_visible(true);
    did_used_ = false;
}

void item_base::clear() { img_ = ui::util::gpu::util::clear_img(img_, false); }

void item_base::show() { set_visible(true); }

void item_base::hide() { set_visible(false); }

// The base widget has no animation.
bool item_base::start_ani() { return false; }

// The base widget has no animation.
bool item_base::stop_ani() { return false; }

bool item_base::use_item() {
    if (logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set()) return false;
    if (did_used_) return false;
    item_info_manager& table = item_info_manager::getInstance();
    if (!table.get_info(type_)) return false;
    // A free item passes here without having to be selected.
    if (table.is_free(type_)) return true;
    return item_enum::IS_USED_STATE == table.get_use_state(type_);
}

}  // namespace obj::item
