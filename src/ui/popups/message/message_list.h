#pragma once
// The message box's list: at most six pooled rows of 501 x 108 with no
// gap, refilled from a list of row records. Its rows hold back their
// redraw while the box's fling hold reports a fast fling.
#include <memory>
#include <vector>

#include "runtime/display/texture_atlas.h"
#include "ui/gpu/decorator/fling_hold.h"
#include "ui/gpu/list/listv.h"
#include "ui/popups/message/row_record.h"

namespace ui::popups::message {

class message_list : public ui::gpu::list::listv {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 6;

    // in_fling outlives the list (the box owns both); null holds nothing back.
    message_list(std::shared_ptr<rt::container> in_container, const ui::gpu::decorator::fling_hold* in_fling)
        : listv(std::move(in_container), MAX_ROW_VIEWS), fling_(in_fling) {}

    // False for no records. Otherwise the rows show them in order; unless
    // in_is_init_pos the scroll offset is kept, clamped to the new length.
    bool make(const std::vector<row_record>& in_records, const std::shared_ptr<rt::texture_atlas>& in_atlas,
              bool in_is_init_pos);

    // Redraws every row that holds a view, as when a fast fling ends.
    void refresh();

    // A row is drawn as it scrolls into a view.
    bool move_item_from_top_to_btm() override;
    bool move_item_from_btm_to_top() override;

private:
    void refresh_row(long in_index) const;

    const ui::gpu::decorator::fling_hold* fling_;
};

}  // namespace ui::popups::message
