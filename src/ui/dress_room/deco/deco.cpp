/*
 * Switches between the furnishings its factory keeps: set_info() starts the old one's fade-out and
 * shows the new one in the same call, so the two overlap for a moment.
 */
#include "ui/dress_room/deco/deco.h"

namespace ui::dress_room::deco {

deco::deco() : factory_(std::make_unique<deco_factory>()) {}

bool deco::set_info(std::uint32_t in_full_set_index) {
    if (static_cast<std::int32_t>(in_full_set_index) == current_full_set_index_) return false;
    if (factory_ && current_full_set_index_ >= 0) {
        if (auto old = factory_->get_deco(static_cast<std::uint32_t>(current_full_set_index_))) old->hide(true);
    }
    current_deco_.reset();
    // The index is stored even when make() yields nothing: after a first call with 7, which has no
    // furnishing, a second call with 7 already stops at the test on top.
    current_full_set_index_ = static_cast<std::int32_t>(in_full_set_index);
    auto made = factory_ ? factory_->make(in_full_set_index) : nullptr;
    if (!made) {
        hide();
        return false;
    }
    current_deco_ = made;
    add_child(made);
    show();
    return true;
}

void deco::show() {
    if (current_deco_) current_deco_->show();
    set_visible(true);
}

void deco::hide() {
    if (current_deco_) current_deco_->hide(false);
    set_visible(false);
}

bool deco::clear() {
    if (factory_) factory_->clear();
    factory_.reset();
    current_deco_.reset();
    return true;
}

}  // namespace ui::dress_room::deco
