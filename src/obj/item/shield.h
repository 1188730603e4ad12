#pragma once
// The thunder item as the heroine's shield: a small picture over her head.
// In a stage that pays bonus gold it is unlimited: every use succeeds and
// nothing is spent.
#include "obj/item/item_base.h"

namespace obj::item {

class shield : public item_base {
public:
    static constexpr double IMG_Y = -20;
    static constexpr double IMG_SIZE = 50;

    shield();

    // Only the picture: "item/thunder" at (0, -20), 50 x 50.
    void init() override;
    // The picture's alpha back to 1, then the base's reset.
    void reset() override;
    // True when the shield was used (spent, or unlimited).
    bool use_item() override;

    bool is_unlimited() const { return is_unlimited_; }
    void set_is_unlimited(bool in_value) { is_unlimited_ = in_value; }

private:
    bool is_unlimited_ = false;
};

}  // namespace obj::item
