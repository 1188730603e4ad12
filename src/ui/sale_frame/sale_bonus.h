#pragma once
// What the bonus badge reads of a product's price as the shop computes it:
// the kind and size of its active bonus promotion.
namespace ui::sale_frame {

struct sale_bonus {
    static constexpr unsigned ADD_TYPE_PERCENT = 0;
    static constexpr unsigned ADD_TYPE_COUNT = 1;

    // ADD_TYPE_PERCENT: a share of the amount; ADD_TYPE_COUNT: a count.
    unsigned add_type = ADD_TYPE_PERCENT;
    // The percentage or count of the active bonus; 0 when there is none.
    unsigned add_offset = 0;
};

}  // namespace ui::sale_frame
