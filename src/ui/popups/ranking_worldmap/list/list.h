#pragma once
// The world-map ranking's list: rows of 501 x 108 on seven pooled slots
// with a gap of 5, always opened at the top. Each build destroys the rows
// and slots of the last one, since the four lists have rows of their own
// kinds.
#include <memory>
#include <vector>

#include "runtime/display/texture_atlas.h"
#include "ui/popups/ranking_worldmap/list/item.h"
#include "ui/popups/ranking_worldmap/list/row_info.h"
#include "ui/ranking/row_list.h"

namespace ui::popups::ranking_worldmap::list {

class list : public ui::ranking::row_list {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 7;
    static constexpr double GAP = 5;

    list(std::shared_ptr<rt::container> in_container, item::fling_fn in_is_strong_auto_move);

    // One row of the kind per entry, in order; the list stays empty
    // without entries. True whatever was built.
    bool make(const std::shared_ptr<rt::texture_atlas>& in_atlas, row_kind in_kind, const std::vector<row_info>& in_rows);
    // Fills every row that sits in a slot.
    void refresh() { refresh_rows(); }

private:
    item::fling_fn is_strong_auto_move_;
};

}  // namespace ui::popups::ranking_worldmap::list
