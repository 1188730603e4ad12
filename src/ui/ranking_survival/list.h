#pragma once
// The survival ranking strip's list: one row per player of the league group
// or the world list, on four recycled slots, opened with the player's row
// one below the top.
#include <cstddef>
#include <memory>
#include <vector>

#include "logic/score/ranking_info.h"
#include "ui/gpu/list/listv.h"

namespace ui::ranking_survival {
class ranking_survival;

class list : public ui::gpu::list::listv {
public:
    static constexpr unsigned SLOT_COUNT = 4;
    static constexpr double GAP = 1;
    static constexpr double WIDTH = 678;
    static constexpr double HEIGHT = 282;
    static constexpr double ROW_STEP = 93 + GAP;
    // The row above the player's opens the view.
    static constexpr long MY_INFO_VISIBLE_INDEX_OFFSET = -1;

    list(ranking_survival* in_owner, std::shared_ptr<rt::container> in_container);

    // Rows copied from the list, the player's row one below the top; false
    // (and no row) for an empty list.
    bool make(const std::vector<logic::score::ranking_info>& in_rows);
    // Redraws the rows in a slot.
    bool refresh();
    ranking_survival* owner() const { return owner_; }
    const logic::score::ranking_info* row(std::size_t in_index) const;
    const std::vector<logic::score::ranking_info>& rows() const { return rows_; }
    // How far the content is scrolled down, in units.
    double scroll_offset() const;

private:
    void scroll_to_row(long in_index);

    ranking_survival* owner_;
    std::vector<logic::score::ranking_info> rows_;
};

}  // namespace ui::ranking_survival
