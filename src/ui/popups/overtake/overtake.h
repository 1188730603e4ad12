#pragma once
// The stage overtake notice (popup 25): a new best score on a stage has
// carried the player past a friend. Shown with {stage_level, stage_depth,
// rank}, the player's new rank among the stage's friends; nothing in the
// game opens it.
#include <cstdint>

#include "ui/popups/overtake/overtake_notice.h"

namespace ui::popups::overtake {

class overtake : public overtake_notice {
public:
    // The stage overtake story, in the platform's numbering of its feed kinds.
    static constexpr std::int32_t FEED_TYPE_STAGE_OVERTAKE = 2;

    overtake();

    bool show(const rt::payload& in_obj = {}) override;

protected:
    std::optional<rows> find_rows() const override;
    std::string confirm_label() const override;
    void post_feed() override;

private:
    std::uint32_t stage_level_ = 0;
    std::uint32_t stage_depth_ = 0;
    std::int32_t rank_ = -1;
};

}  // namespace ui::popups::overtake
