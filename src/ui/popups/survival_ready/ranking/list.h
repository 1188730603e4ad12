#pragma once
// The lobby's ranking list: one row object per entry of the chosen
// ranking, on seven reused slots 96 apart, opened so that the player's own
// row is the fourth in view. Row objects outlive builds and are reused in
// order; surplus ones stay hidden.
#include <cstdint>
#include <memory>

#include "ui/popups/survival_ready/ranking/item.h"
#include "ui/ranking/row_list.h"

namespace ui::popups::survival_ready::ranking {

class ranking;

class list : public ui::ranking::row_list {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 7;
    static constexpr double GAP = 3;
    static constexpr long MY_INFO_VISIBLE_INDEX_OFFSET = -3;

    list(std::shared_ptr<rt::container> in_container, ranking* in_owner);

    // The rows of the tab's ranking (1 league group, 2 world, 3 friends).
    // False with the list empty for another tab or an empty ranking; an
    // empty friends ranking is asked for first.
    bool make(std::uint32_t in_tab);
    // Fills every row that sits in a slot; false once cleared.
    bool refresh();
    bool clear();

    ranking* owner() const { return owner_; }
    std::uint32_t tab() const { return tab_; }
    // Rows made so far, the reused ones included.
    std::size_t row_count() const { return item_vec_.size(); }
    // Entries of the last build.
    std::size_t entry_count() const { return entries_; }

private:
    void scroll_to_row(long in_row);

    ranking* owner_;
    std::uint32_t tab_ = 0;
    std::size_t entries_ = 0;
    bool cleared_ = false;
};

}  // namespace ui::popups::survival_ready::ranking
