#pragma once
// The base of the recycling lists. Every row of data has a row object, but
// only a small pool of item sprites ever sits in the display tree, under
// one content layer that scrolls inside the clipped container. When the
// content would leave the range the pool covers, the item sprite at one end
// moves to the other end and takes the next row. The layouts (listv, listh,
// listhv) place the item sprites and recycle them along their own axis.
//
// A screen fills a list with reset(), then add_info() for each row and
// add() with a new row object when add_info() refuses, and finally
// calc_size().
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/events/payload.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/visual_component.h"

namespace ui::gpu::list {

class list : public visual_component {
public:
    static constexpr unsigned DEFAULT_MAX_ITEM_SPRITE_COUNT = 10;

    // The list owns the container from now on; its size is the viewport.
    explicit list(std::shared_ptr<rt::container> in_container,
                  unsigned in_max_item_sprite_count = DEFAULT_MAX_ITEM_SPRITE_COUNT);
    ~list() override = default;
    list(const list&) = delete;
    list& operator=(const list&) = delete;

    // Ready for a new set of rows; row objects and item sprites are kept
    // and reused in order.
    void reset();
    // Appends a new row object and fills it with the row.
    void add(const std::shared_ptr<list_item>& in_item, const rt::payload& in_info);
    // Fills the next free row object; false when none is left.
    bool add_info(const rt::payload& in_info);

    unsigned move(int in_dx, int in_dy) override;
    std::shared_ptr<rt::container> sprite() const override { return sprite_; }
    std::shared_ptr<rt::container> mask() const override { return mask_; }

    // Disposes rows, item sprites and the container; the list is not used
    // again afterwards.
    bool clear();
    bool show();
    bool hide();

    const std::vector<std::shared_ptr<list_item>>& item_vec() const { return item_vec_; }
    const std::vector<std::shared_ptr<rt::container>>& item_sprite_vec() const { return item_sprite_vec_; }
    int current_top_item_index() const { return current_top_item_index_; }
    int current_top_item_sprite_index() const { return current_top_item_sprite_index_; }
    double current_top() const { return current_top_; }
    double current_btm() const { return current_btm_; }

protected:
    bool calc_size();
    virtual void set_bound() {}
    virtual bool refresh_pos() { return false; }
    virtual unsigned check_out_of_region() { return 0; }
    virtual bool move_item_from_top_to_btm() { return false; }
    virtual bool move_item_from_btm_to_top() { return false; }

    // Null for an index at or beyond the end, negative ones included.
    std::shared_ptr<list_item> get_item(long in_index) const;
    std::shared_ptr<rt::container> get_item_sprite(long in_index) const;
    // The item sprite just before in_top in the ring of the pool.
    int calc_btm_item_sprite_index(int in_top) const;
    unsigned visible_item_sprite_count() const;
    void clear_item();
    void clear_item_sprite();

    // The shared part of every layout's check_out_of_region: in_position is
    // the content's place along the layout's axis, in_extent one row's.
    unsigned recycle_into_bounds(bool in_vertical, double in_extent);
    // One-row steps of the single-line layouts along their axis.
    bool step_row_to_btm(bool in_vertical);
    bool step_row_to_top(bool in_vertical);

    static double axis_pos(const rt::display_object& in_object, bool in_vertical);
    static void set_axis_pos(rt::display_object& io_object, bool in_vertical, double in_value);

    std::shared_ptr<rt::container> sprite_;
    std::shared_ptr<rt::container> mask_;
    unsigned max_item_sprite_count_ = 0;
    double current_top_ = 0;
    double current_btm_ = 0;
    double list_width_ = 0;
    double list_height_ = 0;
    double item_width_ = 0;
    double item_height_ = 0;
    int current_top_item_index_ = 0;
    int current_top_item_sprite_index_ = 0;
    unsigned info_index_ = 0;
    double gap_h_ = 0;
    double gap_v_ = 0;
    std::vector<std::shared_ptr<list_item>> item_vec_;
    std::vector<std::shared_ptr<rt::container>> item_sprite_vec_;
};

}  // namespace ui::gpu::list
