#pragma once
// The dress room's strip of set cards, one per row of the full-set table
// in table order, and the card raised in it. Selecting a card tries to
// wear its set; a set that cannot be worn (not owned, or worn already) is
// previewed in the dress room instead.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "ui/dress_room/card/item.h"
#include "ui/gpu/list/listh.h"

namespace ui::dress_room::card {

class list : public ui::gpu::list::listh {
public:
    static constexpr unsigned MAX_ITEM_SPRITE_COUNT = 5;
    static constexpr double GAP = 6;
    static constexpr double SCREEN_WIDTH = 768;

    // in_enable_click: whether taps count now (false while the strip moves).
    list(std::shared_ptr<rt::container> in_container, const std::shared_ptr<rt::texture_atlas>& in_atlas,
         std::function<bool()> in_enable_click);

    bool select(const std::shared_ptr<item>& in_item, bool in_need_change_data, bool in_need_refresh);
    bool refresh(bool in_need_select, bool in_need_reset_view, std::int64_t in_full_set_index, bool in_need_refresh,
                 bool in_need_set_pos);
    const std::shared_ptr<item>& select_item() const { return select_item_; }
    std::shared_ptr<item> item_of(const item* in_item) const;
    std::shared_ptr<item> item_of_set(std::int64_t in_full_set_index) const;
    bool enable_click_list() const { return enable_click_ && enable_click_(); }
    // Where the strip stands (0 at its left end).
    double content_x() const;
    bool clear_list();

private:
    void scroll_to(std::int64_t in_full_set_index);

    std::shared_ptr<item> select_item_;
    std::function<bool()> enable_click_;
};

}  // namespace ui::dress_room::card
