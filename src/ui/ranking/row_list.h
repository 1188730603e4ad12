#pragma once
// A vertical recycling list of ranking rows that fills a row when it
// scrolls into a slot.
#include <memory>

#include "ui/gpu/list/listv.h"

namespace ui::ranking {

class row_list : public ui::gpu::list::listv {
public:
    using listv::listv;

protected:
    bool move_item_from_top_to_btm() override;
    bool move_item_from_btm_to_top() override;
    // Fills every row that sits in a slot.
    void refresh_rows() const;

private:
    void refresh_row(long in_index) const;
};

}  // namespace ui::ranking
