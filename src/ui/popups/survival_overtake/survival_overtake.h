#pragma once
// The survival overtake notice (popup 56): the player above the friend who
// now ranks one place below in the survival friends ranking. It takes no
// argument; nothing in the game opens it.
#include <cstdint>

#include "ui/popups/overtake/overtake_notice.h"

namespace ui::popups::survival_overtake {

class survival_overtake : public overtake::overtake_notice {
public:
    // The panel stands this far above the screen's centre.
    static constexpr double RAISE = 60;
    // The survival overtake story, in the platform's numbering of its feed kinds.
    static constexpr std::int32_t FEED_TYPE_SURVIVAL_RANKING_OVERTAKE = 3;

    survival_overtake();

    bool show(const rt::payload& in_obj = {}) override;

protected:
    std::optional<rows> find_rows() const override;
    std::string confirm_label() const override;
    void post_feed() override;
    double group_raise() const override { return RAISE; }
};

}  // namespace ui::popups::survival_overtake
