/*
 * Lays the item sprites out from left to right and scrolls them by shifting mask_, leaving the
 * recycling to the shared steps of list, called with the horizontal axis.
 */
#include "ui/gpu/list/listh.h"

#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::list {

listh::listh(std::shared_ptr<rt::container> in_container, unsigned in_max_item_sprite_count, double in_gap_h,
             double in_start_x, double in_start_y)
    : list(std::move(in_container), in_max_item_sprite_count), start_x_(in_start_x), start_y_(in_start_y) {
    gap_h_ = in_gap_h;
}

unsigned listh::move(int in_dx, int /*in_dy*/) {
    if (!mask_) return visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END;
    mask_->set_x(mask_->x() + in_dx);
    return check_out_of_region();
}

void listh::set_bound() {
    current_top_ = 0;
    const double extent = item_width_ * visible_item_sprite_count();
    // Ten visible rows of 100 in a viewport of 450 give -550; rows that fit give 0, so nothing
    // scrolls.
    current_btm_ = extent < list_width_ ? 0 : -(extent - list_width_);
}

bool listh::refresh_pos() {
    double x = start_x_;
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_) {
        // Sprites without a filled row take no place, matching the count used in set_bound().
        if (!item_sprite->visible()) continue;
        item_sprite->set_position(x, start_y_);
        x += item_width_;
    }
    return true;
}

unsigned listh::check_out_of_region() { return recycle_into_bounds(false, item_width_); }

bool listh::move_item_from_top_to_btm() { return step_row_to_btm(false); }

bool listh::move_item_from_btm_to_top() { return step_row_to_top(false); }

}  // namespace ui::gpu::list
