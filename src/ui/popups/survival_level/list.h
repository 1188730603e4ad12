#pragma once
// The level strip's cards: one per row of the level table, in ascending
// level order, on at most five recycled holders, 23 units apart. At most
// one card is chosen; refreshing can bring the chosen card to the middle
// of the screen (the strip's ends stop it).
#include <memory>

#include "ui/gpu/list/listh.h"
#include "ui/popups/survival_level/item.h"

namespace ui::popups::survival_level {

class survival_level;

class list : public ui::gpu::list::listh {
public:
    static constexpr unsigned HOLDER_COUNT = 5;
    static constexpr double GAP = 23;
    static constexpr double START_X = 0, START_Y = 40;
    static constexpr double PITCH = item::WIDTH + GAP;

    list(survival_level* in_owner, std::shared_ptr<rt::container> in_container,
         std::shared_ptr<rt::texture_atlas> in_atlas);

    // One card per level row.
    void fill();
    // The chosen card goes back to normal and in_item becomes chosen;
    // false for no card.
    bool select(item* in_item, bool in_need_change_data);
    // Every card's state; with in_need_set_pos the chosen card is centred.
    void refresh(bool in_need_set_pos);
    bool enable_click_list() const;

    item* select_item() const { return select_item_; }
    // The card of a level; null for none.
    std::shared_ptr<item> card_of(std::uint32_t in_level) const;
    // The strip's offset (0 at its start, negative further on).
    double offset() const;

private:
    survival_level* owner_;
    std::shared_ptr<rt::texture_atlas> atlas_;
    item* select_item_ = nullptr;
};

}  // namespace ui::popups::survival_level
