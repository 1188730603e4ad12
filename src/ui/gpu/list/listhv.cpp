/*
 * Shows a list as a grid filled down each column, in a fixed pool of item sprites that are reused
 * as the content scrolls sideways. move() shifts the mask along x, then leaves the bounds check
 * and the recycling to the base list. The two move_item_from methods each carry one whole column
 * across and shift the base's row index, sprite index and bounds by the same column. current_top_
 * is the upper limit for the mask's x and current_btm_ the lower one, so the two must move
 * together.
 */
#include "ui/gpu/list/listhv.h"

#include <cmath>

#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::list {

// The pool holds one sprite per cell, so its size is columns times rows.
listhv::listhv(std::shared_ptr<rt::container> in_container, unsigned in_max_item_sprite_count_h,
               unsigned in_max_item_sprite_count_v, double in_gap_h, double in_gap_v, double in_start_x,
               double in_start_y)
    : list(std::move(in_container), in_max_item_sprite_count_h * in_max_item_sprite_count_v),
      max_item_sprite_count_h_(in_max_item_sprite_count_h),
      max_item_sprite_count_v_(in_max_item_sprite_count_v),
      start_x_(in_start_x),
      start_y_(in_start_y) {
    // The gaps are fields of the base class, which an initializer list cannot name, hence the
    // assignment here.
    gap_h_ = in_gap_h;
    gap_v_ = in_gap_v;
}

unsigned listhv::move(int in_dx, int /*in_dy*/) {
    if (!mask_) return visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END;
    mask_->set_x(mask_->x() + in_dx);
    return check_out_of_region();
}

// The lower limit is how far the content overhangs the view, as a negative x. With 2 rows, 9
// visible sprites, columns 100 wide and a view of 300, there are 5 columns, an extent of 500 and a
// limit of -200. Content that fits gets 0 and so has no room to scroll.
void listhv::set_bound() {
    current_top_ = 0;
    const unsigned rows = 0 < max_item_sprite_count_v_ ? max_item_sprite_count_v_ : 1;
    // Rounds up, so that a partly filled last column still counts in full.
    const unsigned columns = (visible_item_sprite_count() + rows - 1) / rows;
    const double extent = item_width_ * columns;
    current_btm_ = extent < list_width_ ? 0 : -(extent - list_width_);
}

bool listhv::refresh_pos() {
    const unsigned rows = 0 < max_item_sprite_count_v_ ? max_item_sprite_count_v_ : 1;
    unsigned i = 0;
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_) {
        // A hidden sprite takes no cell: i counts visible ones only. With 3 rows, i = 4 lands in
        // column 1, row 1.
        if (!item_sprite->visible()) continue;
        item_sprite->set_position(item_width_ * (i / rows) + start_x_, item_height_ * (i % rows) + start_y_);
        ++i;
    }
    return true;
}

unsigned listhv::check_out_of_region() { return recycle_into_bounds(false, item_width_); }

// Every lookup and range check comes before the first change, so a false return leaves items and
// sprites as they were.
bool listhv::move_item(long in_reused, long in_reference, long in_outgoing_row, long in_incoming_row, bool in_to_end) {
    const std::shared_ptr<rt::container> reused = get_item_sprite(in_reused);
    const std::shared_ptr<rt::container> reference = get_item_sprite(in_reference);
    if (!reused || !reference) return false;
    const std::shared_ptr<list_item> outgoing = get_item(in_outgoing_row);
    if (!outgoing) return false;
    if (0 > in_incoming_row || in_incoming_row >= static_cast<long>(info_index_)) return false;
    const std::shared_ptr<list_item> incoming = get_item(in_incoming_row);
    if (!incoming) return false;
    outgoing->remove_parent();
    // The incoming item may still hang in another sprite, so it is detached before it joins the
    // reused one.
    incoming->remove_parent();
    incoming->add_parent(reused);
    // The row within the column (its y) stays.
    reused->set_x(reference->x() + (in_to_end ? item_width_ : -item_width_));
    return true;
}

// With 2 rows and 10 sprites, starting at row 0, rows 0 and 1 go out, rows 10 and 11 come in, and
// the top row index becomes 2.
bool listhv::move_item_from_top_to_btm() {
    const long rows = max_item_sprite_count_v_;
    const long last_column = calc_btm_item_sprite_index(current_top_item_sprite_index_) - (rows - 1);
    for (long k = 0; k < rows; ++k) {
        const long top_row = current_top_item_index_ + k;
        if (!move_item(current_top_item_sprite_index_ + k, last_column + k, top_row, top_row + max_item_sprite_count_,
                       true)) {
            // A partial last column still counts as a whole one.
            if (0 == k) return false;
            break;
        }
    }
    current_top_item_index_ += static_cast<int>(rows);
    current_top_item_sprite_index_ += static_cast<int>(rows);
    // Past the end of the pool the first column of sprites is the top one again.
    if (current_top_item_sprite_index_ >= static_cast<int>(item_sprite_vec_.size())) current_top_item_sprite_index_ = 0;
    current_top_ -= item_width_;
    current_btm_ -= item_width_;
    // The upper limit may not fall below where the mask stands now.
    if (current_top_ < mask_->x()) current_top_ = mask_->x();
    return true;
}

bool listhv::move_item_from_btm_to_top() {
    const long rows = max_item_sprite_count_v_;
    const long last_column = calc_btm_item_sprite_index(current_top_item_sprite_index_) - (rows - 1);
    // Negative when less than a column lies before the top row; move_item then refuses the first
    // cell and nothing changes.
    const long base = static_cast<long>(current_top_item_index_) - rows;
    for (long k = 0; k < rows; ++k) {
        if (!move_item(last_column + k, current_top_item_sprite_index_ + k, base + max_item_sprite_count_ + k,
                       base + k, false)) {
            if (0 == k) return false;
            break;
        }
    }
    current_top_item_index_ -= static_cast<int>(rows);
    current_top_item_sprite_index_ -= static_cast<int>(rows);
    if (0 > current_top_item_sprite_index_)
        current_top_item_sprite_index_ = static_cast<int>(item_sprite_vec_.size()) - static_cast<int>(rows);
    current_top_ += item_width_;
    current_btm_ += item_width_;
    if (current_btm_ > mask_->x()) current_btm_ = mask_->x();
    // A forward step may have lowered this limit by less than a column, for example to -60 with
    // columns 100 wide. Adding 100 would then give 40, so it is capped at 0.
    if (current_top_ > 0) current_top_ = 0;
    return true;
}

}  // namespace ui::gpu::list
