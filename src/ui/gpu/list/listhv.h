#pragma once
// A recycling grid filled column by column (down a column, then the next
// one) that scrolls horizontally a whole column at a time.
#include "ui/gpu/list/list.h"

namespace ui::gpu::list {

class listhv : public list {
public:
    explicit listhv(std::shared_ptr<rt::container> in_container, unsigned in_max_item_sprite_count_h = 10,
                    unsigned in_max_item_sprite_count_v = 10, double in_gap_h = 0, double in_gap_v = 0,
                    double in_start_x = 0, double in_start_y = 0);

    // Moves by in_dx; in_dy is not used.
    unsigned move(int in_dx, int in_dy) override;

protected:
    void set_bound() override;
    bool refresh_pos() override;
    unsigned check_out_of_region() override;
    bool move_item_from_top_to_btm() override;
    bool move_item_from_btm_to_top() override;

    unsigned max_item_sprite_count_h_ = 0;
    unsigned max_item_sprite_count_v_ = 0;
    double start_x_ = 0;
    double start_y_ = 0;

private:
    // Moves one row of a column: the reused item sprite takes the incoming
    // row one column beyond (or before) the reference item sprite.
    bool move_item(long in_reused, long in_reference, long in_outgoing_row, long in_incoming_row, bool in_to_end);
};

}  // namespace ui::gpu::list
