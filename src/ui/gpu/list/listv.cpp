/*
 * Scrolls a single column of item sprites by shifting the mask along y. The base list does the
 * bounds check and the row steps; this class supplies the axis, the row height and the layout.
 */
#include "ui/gpu/list/listv.h"

#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::list {

listv::listv(std::shared_ptr<rt::container> in_container, unsigned in_max_item_sprite_count, double in_gap_v)
    : list(std::move(in_container), in_max_item_sprite_count) {
    gap_v_ = in_gap_v;
}

unsigned listv::move(int /*in_dx*/, int in_dy) {
    if (!mask_) return visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END;
    mask_->set_y(mask_->y() + in_dy);
    return check_out_of_region();
}

// Six visible rows of 50 in a view of 200 make an extent of 300 and a lower limit of -100.
void listv::set_bound() {
    current_top_ = 0;
    const double extent = item_height_ * visible_item_sprite_count();
    current_btm_ = extent < list_height_ ? 0 : -(extent - list_height_);
}

bool listv::refresh_pos() {
    double y = 0;
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_) {
        // Hidden sprites leave no hole in the column.
        if (!item_sprite->visible()) continue;
        item_sprite->set_position(0, y);
        y += item_height_;
    }
    return true;
}

unsigned listv::check_out_of_region() { return recycle_into_bounds(true, item_height_); }

bool listv::move_item_from_top_to_btm() { return step_row_to_btm(true); }

bool listv::move_item_from_btm_to_top() { return step_row_to_top(true); }

}  // namespace ui::gpu::list
