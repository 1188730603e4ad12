#pragma once
// The single list's row: large cards side by side, scrolled sideways, on
// three recycled cells whatever the number of cards.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/listh.h"

namespace ui::popups::card_single_list {

class card_single_list;

class list : public ui::gpu::list::listh {
public:
    static constexpr unsigned CELL_COUNT = 3;
    static constexpr double GAP = 20;
    static constexpr double CELL_WIDTH = 391 + GAP;

    list(std::weak_ptr<card_single_list> in_owner, std::shared_ptr<rt::container> in_container);
    // Every card of the table in its order, or only the owned ones; the
    // card to centre (-1 for none) stands in the middle of the screen,
    // clamped at the row's ends. False when no card is listed.
    bool make(bool in_owned_only, std::int32_t in_center_card);
    // Redraws the items in a cell; queued picture loads are dropped first.
    void refresh();
    // The row's offset (0 at its start, negative further on).
    double offset() const;

    const std::weak_ptr<card_single_list>& owner() const { return owner_; }

private:
    std::weak_ptr<card_single_list> owner_;
};

}  // namespace ui::popups::card_single_list
