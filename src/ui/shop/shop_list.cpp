/*
 * Lays out one card per goods in a grid and routes each card's buy callback to on_click_item().
 * init() builds the cards hidden, show() refreshes them before they appear, and clear() takes them
 * down.
 */
#include "ui/shop/shop_list.h"

#include "ui/util/gpu/util.h"

namespace ui::shop {

void shop_list::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    std::weak_ptr<shop_list> weak = self<shop_list>();
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        // The list owns the cards and they are given this callback, so a strong pointer to the
        // list here would form a cycle.
        auto row = shop_item::make(in_atlas, goods_[i], [weak](shop_item& in_row) {
            if (auto me = weak.lock()) me->on_click_item(in_row);
        });
        // Index 4 falls in column 1 of row 1, at (196, 310).
        row->set_position(static_cast<double>(i % COLUMNS) * (shop_item::WIDTH + GAP_X),
                          static_cast<double>(i / COLUMNS) * (shop_item::HEIGHT + GAP_Y));
        add_child(row);
        rows_.push_back(row);
    }
    set_visible(false);
}

bool shop_list::show() {
    for (const auto& row : rows_) row->refresh_promotion();
    set_visible(true);
    return true;
}

bool shop_list::hide() {
    set_visible(false);
    return true;
}

// The list keeps ownership, so the pointer must not be used past clear().
const shop_item* shop_list::row_of(logic::shop::goods_id in_goods) const {
    for (const auto& row : rows_)
        if (row->goods_index() == in_goods) return row.get();
    return nullptr;
}

void shop_list::clear() {
    for (auto& row : rows_) {
        row->clear();
        row = ui::util::gpu::util::clear_sprite(row);
    }
    rows_.clear();
}

}  // namespace ui::shop
