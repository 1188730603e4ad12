/*
 * Shows a long run of rows through a small ring of item sprites. The first info_index_ entries of
 * item_vec_ hold data, and two indices name the row and the sprite that stand at the start of the
 * ring. A layout such as listh shifts mask_ and then has recycle_into_bounds compare the new
 * position with current_top_ and current_btm_. Each step hands one sprite to the next row and
 * slides both bounds along by one row.
 */
#include "ui/gpu/list/list.h"

#include <cmath>

#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::list {

list::list(std::shared_ptr<rt::container> in_container, unsigned in_max_item_sprite_count)
    : sprite_(std::move(in_container)), max_item_sprite_count_(in_max_item_sprite_count) {
    if (!sprite_) return;
    // Measured once, before the content layer is attached; a later resize of the container does
    // not reach the bounds.
    list_width_ = sprite_->width();
    list_height_ = sprite_->height();
    mask_ = std::make_shared<rt::container>();
    sprite_->add_child(mask_);
}

void list::reset() {
    if (!sprite_) return;
    if (mask_) mask_->set_position(0, 0);
    current_top_item_index_ = 0;
    current_top_item_sprite_index_ = 0;
    info_index_ = 0;
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_) item_sprite->set_visible(false);
    for (const std::shared_ptr<list_item>& item : item_vec_) {
        item->remove_parent();
        item->reset();
    }
    // No item sprite is visible here, so this lays out an empty list; calc_size() has to run again
    // once the rows are filled.
    refresh_pos();
    set_bound();
}

void list::add(const std::shared_ptr<list_item>& in_item, const rt::payload& in_info) {
    if (!in_item) return;
    item_vec_.push_back(in_item);
    // The first row sets the step for the whole list, gap included: a width of 90 with a gap of 10
    // gives 100.
    if (0 == item_width_) {
        item_width_ = in_item->width() + gap_h_;
        item_height_ = in_item->height() + gap_v_;
    }
    // The new row is already counted, so with a maximum of 10 the tenth row still gets a sprite
    // and the eleventh does not. Row and sprite share an index until recycling starts.
    if (mask_ && item_vec_.size() <= max_item_sprite_count_) {
        auto item_sprite = std::make_shared<rt::container>();
        mask_->add_child(item_sprite);
        item_sprite_vec_.push_back(item_sprite);
    }
    add_info(in_info);
}

bool list::add_info(const rt::payload& in_info) {
    if (in_info.is_null()) return false;
    // Row objects left over from a longer earlier fill stay unused behind info_index_.
    if (info_index_ >= item_vec_.size()) return false;
    const std::shared_ptr<list_item> item = item_vec_[info_index_];
    if (!item) return false;
    // Runs before add_parent(), which calls init(), so an override cannot rely on a layer unless
    // it builds one itself.
    item->set_info(in_info);
    // A row beyond the pool keeps its data until recycling attaches it.
    if (info_index_ < item_sprite_vec_.size()) {
        const std::shared_ptr<rt::container>& item_sprite = item_sprite_vec_[info_index_];
        item_sprite->set_visible(true);
        item->add_parent(item_sprite);
    }
    ++info_index_;
    return true;
}

bool list::calc_size() {
    // Expects the ring to start at sprite 0, as after reset(), because the layout places the
    // sprites in index order.
    set_bound();
    refresh_pos();
    return true;
}

unsigned list::move(int /*in_dx*/, int /*in_dy*/) { return visual_component_enum::MOVE_RESULT_FAIL; }

bool list::clear() {
    clear_item();
    clear_item_sprite();
    if (mask_) mask_->remove_from_parent(true);
    if (sprite_) sprite_->remove_from_parent(true);
    mask_ = nullptr;
    sprite_ = nullptr;
    max_item_sprite_count_ = 0;
    current_top_ = current_btm_ = 0;
    list_width_ = list_height_ = 0;
    item_width_ = item_height_ = 0;
    current_top_item_index_ = current_top_item_sprite_index_ = 0;
    info_index_ = 0;
    gap_h_ = gap_v_ = 0;
    return true;
}

bool list::show() {
    if (!sprite_) return false;
    sprite_->set_visible(true);
    return true;
}

bool list::hide() {
    if (!sprite_) return false;
    sprite_->set_visible(false);
    return true;
}

std::shared_ptr<list_item> list::get_item(long in_index) const {
    if (0 > in_index || static_cast<std::size_t>(in_index) >= item_vec_.size()) return nullptr;
    return item_vec_[static_cast<std::size_t>(in_index)];
}

std::shared_ptr<rt::container> list::get_item_sprite(long in_index) const {
    if (0 > in_index || static_cast<std::size_t>(in_index) >= item_sprite_vec_.size()) return nullptr;
    return item_sprite_vec_[static_cast<std::size_t>(in_index)];
}

int list::calc_btm_item_sprite_index(int in_top) const {
    const int length = static_cast<int>(item_sprite_vec_.size());
    if (0 == length) return 0;
    // Adding length - 1 steps back by one without going negative: in a pool of 10, top 3 gives 2
    // and top 0 gives 9.
    return (in_top + length - 1) % length;
}

unsigned list::visible_item_sprite_count() const {
    // add_info() makes a sprite visible when it fills its row, so this is the number of filled
    // rows, capped at the pool size.
    unsigned count = 0;
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_)
        if (item_sprite->visible()) ++count;
    return count;
}

void list::clear_item() {
    for (const std::shared_ptr<list_item>& item : item_vec_)
        if (item) item->clear();
    item_vec_.clear();
}

void list::clear_item_sprite() {
    for (const std::shared_ptr<rt::container>& item_sprite : item_sprite_vec_) item_sprite->remove_from_parent(true);
    item_sprite_vec_.clear();
}

unsigned list::recycle_into_bounds(bool in_vertical, double in_extent) {
    // mask_ must exist; callers check it first.
    const double p = axis_pos(*mask_, in_vertical);
    const bool towards_start = p > 0 || p > current_top_;
    if (!towards_start && p >= current_btm_) return visual_component_enum::MOVE_RESULT_OK;
    const double bound = towards_start ? current_top_ : current_btm_;
    // One step more than the whole rows overshot. With a bottom bound of -550 and rows of 100,
    // position -560 gives n = 0 and one step, while -770 gives n = 2 and three steps, ending at a
    // bound of -850.
    const long n = 0 < in_extent ? static_cast<long>(std::floor(std::abs(p - bound) / in_extent)) : 0;
    for (long attempt = 0; attempt <= n; ++attempt) {
        const bool stepped = towards_start ? move_item_from_btm_to_top() : move_item_from_top_to_btm();
        if (!stepped) {
            // The rows have run out, so the content is pinned to the bound as the earlier steps
            // left it.
            set_axis_pos(*mask_, in_vertical, towards_start ? current_top_ : current_btm_);
            // Failing at once means that no row changed hands; failing later means that some did,
            // and a flick then asks for a refresh.
            return 0 == attempt ? visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END
                                : visual_component_enum::MOVE_RESULT_FAIL;
        }
    }
    return visual_component_enum::MOVE_RESULT_OK;
}

bool list::step_row_to_btm(bool in_vertical) {
    const std::shared_ptr<rt::container> first = get_item_sprite(current_top_item_sprite_index_);
    const std::shared_ptr<rt::container> last = get_item_sprite(calc_btm_item_sprite_index(current_top_item_sprite_index_));
    if (!first || !last) return false;
    const std::shared_ptr<list_item> outgoing = get_item(current_top_item_index_);
    if (!outgoing) return false;
    const long next = static_cast<long>(current_top_item_index_) + max_item_sprite_count_;
    // Only filled rows may enter. With 25 rows and a pool of 10, the last step brings in row 24
    // and the next is refused.
    const std::shared_ptr<list_item> incoming = next < static_cast<long>(info_index_) ? get_item(next) : nullptr;
    if (!incoming) return false;
    // The outgoing row must let go itself: add_parent() empties the sprite but does not clear the
    // old row's pointer to it.
    outgoing->remove_parent();
    incoming->remove_parent();
    incoming->add_parent(first);
    const double extent = in_vertical ? item_height_ : item_width_;
    set_axis_pos(*first, in_vertical, axis_pos(*last, in_vertical) + extent);
    ++current_top_item_index_;
    current_top_item_sprite_index_ = (current_top_item_sprite_index_ + 1) % static_cast<int>(item_sprite_vec_.size());
    current_top_ -= extent;
    current_btm_ -= extent;
    // When the pool barely covers the viewport, the top bound can drop past the content; it is
    // held at the position so the next check does not step straight back.
    const double p = axis_pos(*mask_, in_vertical);
    if (current_top_ < p) current_top_ = p;
    return true;
}

bool list::step_row_to_top(bool in_vertical) {
    const std::shared_ptr<rt::container> first = get_item_sprite(current_top_item_sprite_index_);
    const std::shared_ptr<rt::container> last = get_item_sprite(calc_btm_item_sprite_index(current_top_item_sprite_index_));
    if (!first || !last) return false;
    // At row 0 this is -1, for which get_item() returns null, and the step is refused.
    const long previous = static_cast<long>(current_top_item_index_) - 1;
    const std::shared_ptr<list_item> incoming = get_item(previous);
    if (!incoming) return false;
    // The row at the far end of the pool: with row 5 on top and a pool of 10, row 4 comes in and
    // row 14 goes out.
    const std::shared_ptr<list_item> outgoing = get_item(previous + max_item_sprite_count_);
    if (!outgoing) return false;
    outgoing->remove_parent();
    incoming->remove_parent();
    incoming->add_parent(last);
    const double extent = in_vertical ? item_height_ : item_width_;
    set_axis_pos(*last, in_vertical, axis_pos(*first, in_vertical) - extent);
    --current_top_item_index_;
    --current_top_item_sprite_index_;
    if (0 > current_top_item_sprite_index_) current_top_item_sprite_index_ = static_cast<int>(item_sprite_vec_.size()) - 1;
    current_top_ += extent;
    current_btm_ += extent;
    // Mirrors step_row_to_btm(): the bottom bound may not rise past the content.
    const double p = axis_pos(*mask_, in_vertical);
    if (current_btm_ > p) current_btm_ = p;
    // A top bound held at the position earlier is no whole number of rows, so adding a full one
    // can overshoot the start: -70 plus 100 is cut back to 0.
    if (current_top_ > 0) current_top_ = 0;
    return true;
}

double list::axis_pos(const rt::display_object& in_object, bool in_vertical) {
    return in_vertical ? in_object.y() : in_object.x();
}

void list::set_axis_pos(rt::display_object& io_object, bool in_vertical, double in_value) {
    if (in_vertical) io_object.set_y(in_value);
    else io_object.set_x(in_value);
}

}  // namespace ui::gpu::list
