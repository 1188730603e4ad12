/*
 * Fills the strip with one card per full-set row and keeps at most one of them raised. A tap
 * reaches select(), which tries to wear the set, lowers the former card and raises the new one;
 * refresh() redraws every card and can select one without touching the worn set. The cards read
 * select_item_ while they draw, so it is changed before unselect() or select() is called on them.
 */
#include "ui/dress_room/card/list.h"

#include <algorithm>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"

namespace ui::dress_room::card {

namespace {
using logic::dress_room::full_set::full_set_manager;
}  // namespace

list::list(std::shared_ptr<rt::container> in_container, const std::shared_ptr<rt::texture_atlas>& in_atlas,
           std::function<bool()> in_enable_click)
    : listh(std::move(in_container), MAX_ITEM_SPRITE_COUNT, GAP), enable_click_(std::move(in_enable_click)) {
    for (const auto& row : logic::dress_room::full_set::data::local_data::getInstance().data()) {
        // The payload is the row's index, which the card's set_info() looks up again in the same
        // table.
        add(std::make_shared<item>(this, in_atlas), rt::payload(static_cast<std::int64_t>(row.index())));
    }
    calc_size();
}

std::shared_ptr<item> list::item_of(const item* in_item) const {
    for (const auto& row : item_vec()) {
        if (row.get() == in_item) return std::static_pointer_cast<item>(row);
    }
    return nullptr;
}

// A negative index matches no card, since a card's own index is unsigned; the null result then
// makes select() return false.
std::shared_ptr<item> list::item_of_set(std::int64_t in_full_set_index) const {
    for (const auto& row : item_vec()) {
        auto card = std::static_pointer_cast<item>(row);
        if (card && static_cast<std::int64_t>(card->full_set_index()) == in_full_set_index) return card;
    }
    return nullptr;
}

bool list::select(const std::shared_ptr<item>& in_item, bool in_need_change_data, bool in_need_refresh) {
    if (!in_item || in_item == select_item_) return false;
    if (in_need_change_data) {
        auto& sets = full_set_manager::getInstance();
        // Read before the change, because afterwards the manager would name the new set and the
        // card that must lose its mark could not be found.
        const std::uint32_t worn = sets.current_full_set_index();
        if (sets.set_current_full_set(in_item->full_set_index(), true, true, true)) {
            if (auto before = item_of_set(worn)) before->refresh_using();
        } else {
            logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_SELECT_FULL_SET,
                                                                    rt::payload(static_cast<std::int64_t>(in_item->full_set_index())));
        }
    }
    if (select_item_) {
        auto before = select_item_;
        // Emptied before unselect(), whose redraw would otherwise still find the card selected and
        // show its price again.
        select_item_.reset();
        before->unselect(in_need_change_data, false);
    }
    select_item_ = in_item;
    in_item->select(in_need_refresh);
    return true;
}

// Lowers the raised card at once, redraws all cards, then selects and scrolls as asked. The
// selection here passes false for changing data, so no set is put on and no preview event goes
// out.
bool list::refresh(bool in_need_select, bool in_need_reset_view, std::int64_t in_full_set_index, bool in_need_refresh,
                   bool in_need_set_pos) {
    if (item_vec().empty()) return false;
    if (select_item_) {
        auto before = select_item_;
        select_item_.reset();
        before->unselect(false, true);
    }
    for (const auto& row : item_vec()) std::static_pointer_cast<item>(row)->refresh_using_view(in_need_reset_view);
    if (in_need_select) select(item_of_set(in_full_set_index), false, in_need_refresh);
    if (in_need_set_pos) scroll_to(in_full_set_index);
    return true;
}

double list::content_x() const { return mask() ? mask()->x() : 0; }

// The card of that set at the middle of the screen, as far as the strip's
// ends allow.
void list::scroll_to(std::int64_t in_full_set_index) {
    if (in_full_set_index < 0 || !mask()) return;
    const double step = item::WIDTH + GAP;
    // A step is 180 + 6 = 186, so index 3 wants -558 + 291 = -267, which centres that step on the
    // 768 wide screen. The index serves as the card's place in the strip, so rows must be numbered
    // from 0 in table order.
    const double wanted = -step * static_cast<double>(in_full_set_index) + (SCREEN_WIDTH - step) / 2;
    const double x = std::clamp(wanted, current_btm(), current_top());
    // move() is given the distance from where the strip stands, not the target itself.
    move(static_cast<int>(x - content_x()), 0);
}

// With the callback gone enable_click_list() is false, so a late tap on a card does nothing.
bool list::clear_list() {
    select_item_.reset();
    enable_click_ = nullptr;
    return clear();
}

}  // namespace ui::dress_room::card
