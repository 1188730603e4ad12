/*
 * Moves a row's layer in and out of item sprites, building it through init() on first use and
 * keeping it between uses until clear() disposes it.
 */
#include "ui/gpu/list/list_item.h"

#include <stdexcept>

namespace ui::gpu::list {

bool list_item::add_parent(const std::shared_ptr<rt::container>& in_item_sprite) {
    init();
    remove_parent();
    // Must follow remove_parent(), which has just hidden the layer.
    if (layer_) layer_->set_visible(true);
    sprite_ = in_item_sprite;
    if (sprite_) {
        sprite_->remove_children();
        if (layer_) sprite_->add_child(layer_);
    }
    return true;
}

bool list_item::remove_parent() {
    if (layer_) {
        layer_->set_visible(false);
        layer_->remove_from_parent();
    }
    sprite_ = nullptr;
    return true;
}

bool list_item::set_info(const rt::payload& /*in_info*/) { return false; }

bool list_item::refresh() { return false; }

bool list_item::reset() { return false; }

bool list_item::clear() {
    if (layer_) {
        layer_->remove_from_parent(true);
        layer_ = nullptr;
    }
    sprite_ = nullptr;
    atlas_ = nullptr;
    return true;
}

unsigned list_item::move(int /*in_dx*/, int /*in_dy*/) { return 0; }

// list::add() asks the first row for its size, so a row class without these overrides throws
// there.
double list_item::width() const { throw std::logic_error("[list_item] You should set width"); }

double list_item::height() const { throw std::logic_error("[list_item] You should set height"); }

}  // namespace ui::gpu::list
