#pragma once
// A recycling list of one column that scrolls vertically.
#include "ui/gpu/list/list.h"

namespace ui::gpu::list {

class listv : public list {
public:
    explicit listv(std::shared_ptr<rt::container> in_container,
                   unsigned in_max_item_sprite_count = DEFAULT_MAX_ITEM_SPRITE_COUNT, double in_gap_v = 0);

    // Moves by in_dy; in_dx is not used.
    unsigned move(int in_dx, int in_dy) override;

protected:
    void set_bound() override;
    bool refresh_pos() override;
    unsigned check_out_of_region() override;
    bool move_item_from_top_to_btm() override;
    bool move_item_from_btm_to_top() override;
};

}  // namespace ui::gpu::list
