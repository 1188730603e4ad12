/*
 * Places the three items in a row and keeps them current while the bar is shown. init builds them
 * and ends in show, which subscribes to the player record and then refreshes everything; hide
 * drops those subscriptions but keeps the items, so the bar can be shown again. is_visible_ marks
 * whether the subscriptions are in place and must change together with them.
 */
#include "stages/world/stat/stat.h"

#include "logic/user/user_data.h"
#include "stages/world/stat/item/gold.h"
#include "stages/world/stat/item/heart.h"
#include "stages/world/stat/item/ruby.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace stages::world::stat {

void stat::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<stat>(ui::popup::gpu::popup_enums::POPUP_STAT);
}

stat::stat() : popup(false, false) {}

stat::~stat() = default;

void stat::init() {
    ui::util::gpu::util::set_origin_scale3(this);
    init_group();
    group_->set_position(0, 0);
    // The items lie side by side: their panels, icons and buttons draw
    // together from the outgame atlas, in one draw call.
    group_->set_free_order(true);
    const std::pair<std::uint32_t, std::shared_ptr<item::stat_item>> made[] = {
        {TYPE_HEART, std::make_shared<item::heart>()},
        {TYPE_GOLD, std::make_shared<item::gold>()},
        {TYPE_RUBY, std::make_shared<item::ruby>()}};
    // The items stand at x 22, 272 and 522 in the order heart, gold, ruby, which is not the order
    // of their type numbers.
    double x = FIRST_X;
    for (const auto& [type, each] : made) {
        each->set_position(x, ITEM_Y);
        group_->add_child(each);
        // The map shares ownership with the group and lets get_item find an item by its type.
        items_[type] = each;
        x += ITEM_GAP;
    }
    // Comes last because show refreshes the items held in items_.
    show();
}

bool stat::show(const rt::payload& in_obj) {
    // A second show while the bar is up would only subscribe again, so it is refused.
    if (is_visible_) return false;
    if (!popup::show(in_obj)) return false;
    is_visible_ = true;
    logic::user::user_data& user = logic::user::user_data::getInstance();
    on_all_ = user.listen(logic::user::user_data::EVENT_REFRESH_ALL, [this](const rt::payload&) { refresh(); });
    on_gold_ = user.listen(logic::user::user_data::EVENT_REFRESH_GOLD, [this](const rt::payload&) {
        if (auto* gold = get_item(TYPE_GOLD)) gold->refresh();
    });
    on_ruby_ = user.listen(logic::user::user_data::EVENT_REFRESH_RUBY, [this](const rt::payload&) {
        if (auto* ruby = get_item(TYPE_RUBY)) ruby->refresh();
    });
    // Catches up with changes that went unheard while the bar was hidden.
    refresh();
    return true;
}

// Hides at once whatever the argument. Clearing is_visible_ is what lets the next show through.
bool stat::hide(bool) {
    if (!visible()) return false;
    set_visible(false);
    is_visible_ = false;
    on_all_.reset();
    on_gold_.reset();
    on_ruby_.reset();
    return true;
}

void stat::refresh() {
    for (const auto& [type, each] : items_) each->refresh();
}

// Gives a pointer the bar still owns, or null for an unknown type.
item::stat_item* stat::get_item(std::uint32_t in_type) const {
    const auto found = items_.find(in_type);
    return items_.end() == found ? nullptr : found->second.get();
}

}  // namespace stages::world::stat
