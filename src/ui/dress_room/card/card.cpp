/*
 * Runs a popup that holds a sideways list of set cards. init_contents() builds the list in a box
 * and hands it to the scroll decorator, which in turn decides through enable_click_list() whether
 * taps on the cards count. While shown, the popup listens to full_set_manager: one event refreshes
 * the list, the other buys through the selected item. hide() and clear() drop both subscriptions.
 */
#include "ui/dress_room/card/card.h"

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

namespace {
using logic::dress_room::full_set::full_set_manager;
}  // namespace

card::card() : popup(false, true) { set_removed_when_hidden(); }

card::~card() = default;

void card::init() { make_atlas(PATH); }

void card::init_contents() {
    init_group();
    auto box = std::make_shared<rt::container>();
    box->set_position(LIST_X, LIST_Y);
    // The strip is not clipped, so a raised card stands above it.
    ui::util::gpu::util::init_drag_sheet(box, LIST_WIDTH, LIST_HEIGHT);
    group_->add_child(box);
    std::weak_ptr<card> me = self<card>();
    // The popup owns the list and the list gets this callback, so a strong pointer here could keep
    // both alive. Until scroll_ exists the answer is false.
    list_ = std::make_shared<list>(box, atlas_, [me] {
        auto popup = me.lock();
        return popup && popup->enable_click_list();
    });
    scroll_ = std::make_shared<ui::gpu::decorator::scrollh_decorator>(list_);
    complete_init();
}

bool card::set_group_rect() {
    group_width_ = logic::enums::WIDTH;
    group_height_ = HEIGHT;
    return true;
}

// The position is set on each call, the tween made only once. Dividing by the scale turns the
// screen's height into the group's units: a height of 1000 at scale 2 gives y = 500 - 285 = 215. A
// zero scale counts as 1.
bool card::init_tween() {
    // Pinned to the screen's bottom edge.
    if (group_) group_->set_position(0, logic::enums::HEIGHT / (0 != scale_y() ? scale_y() : 1) - HEIGHT);
    if (!group_ || util_tween_) return false;
    util_tween_ = std::make_shared<ui::tween::tween_alpha>(group_, TWEEN_DURATION);
    return true;
}

bool card::show(const rt::payload& in_obj) {
    // Any other payload keeps the index already held, which is -1 at first and after clear().
    if (in_obj.is_number()) full_set_index_ = in_obj.as_int();
    if (!popup::show(in_obj)) return false;
    if (scroll_) scroll_->add_event();
    std::weak_ptr<card> me = self<card>();
    auto& sets = full_set_manager::getInstance();
    refresh_listener_ = sets.add_listener(full_set_manager::EVENT_REFRESH, [me](rt::event&) {
        auto popup = me.lock();
        if (!popup || !popup->list_) return;
        popup->list_->refresh(true, false, full_set_manager::getInstance().current_full_set_index(), false, false);
    });
    buy_listener_ = sets.add_listener(full_set_manager::EVENT_BUY_CURRENT_FULL_SET, [me](rt::event&) {
        auto popup = me.lock();
        if (popup && popup->list_ && popup->list_->select_item()) popup->list_->select_item()->buy(true);
    });
    // Both sides are signed 64-bit, so an unset -1 is compared as -1 and not as a large unsigned
    // number.
    const bool select = static_cast<std::int64_t>(sets.current_full_set_index()) != full_set_index_;
    if (list_) list_->refresh(select, true, full_set_index_, select, true);
    return true;
}

bool card::hide(bool in_use_tween) {
    // When the base does not hide, scrolling and both subscriptions stay in place.
    if (!popup::hide(in_use_tween)) return false;
    if (scroll_) scroll_->remove_event();
    refresh_listener_.reset();
    buy_listener_.reset();
    return true;
}

bool card::enable_click_list() const { return list_ && scroll_ && scroll_->enable_click_list(); }

bool card::clear() {
    refresh_listener_.reset();
    buy_listener_.reset();
    // The decorator was built on the list, so it is cleared and let go first.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear_list();
    list_.reset();
    full_set_index_ = -1;
    return popup::clear();
}

}  // namespace ui::dress_room::card
