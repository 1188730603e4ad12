#pragma once
// A recycling list of one row that scrolls horizontally.
#include "ui/gpu/list/list.h"

namespace ui::gpu::list {

class listh : public list {
public:
    explicit listh(std::shared_ptr<rt::container> in_container,
                   unsigned in_max_item_sprite_count = DEFAULT_MAX_ITEM_SPRITE_COUNT, double in_gap_h = 0,
                   double in_start_x = 0, double in_start_y = 0);

    // Moves by in_dx; in_dy is not used.
    unsigned move(int in_dx, int in_dy) override;

protected:
    void set_bound() override;
    bool refresh_pos() override;
    unsigned check_out_of_region() override;
    bool move_item_from_top_to_btm() override;
    bool move_item_from_btm_to_top() override;

    double start_x_ = 0;
    double start_y_ = 0;
};

}  // namespace ui::gpu::list
