#pragma once
// The card tip's panel: the box of one big card view, 391 x 526, made at
// each show of the tips screen and destroyed at each hide. It keeps which
// card it shows; -1 stands for the back of a card with no texts.
#include "runtime/display/container.h"

namespace loading::loading_tuto {

class loading_tuto_card : public rt::container {
public:
    static constexpr double card_width = 391;
    static constexpr double total_height = 526;
    static constexpr int CARD_BACK = -1;

    void set_info(int in_card_index) { card_index_ = in_card_index; }
    void clear() { card_index_ = CARD_BACK; }
    int card_index() const { return card_index_; }

    rt::rect local_bounds() const override { return {0, 0, card_width, total_height}; }

private:
    int card_index_ = CARD_BACK;
};

}  // namespace loading::loading_tuto
