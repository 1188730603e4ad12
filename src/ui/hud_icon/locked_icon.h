#pragma once
// A HUD icon for a feature that a stage's first clear opens: until that
// stage holds a star it wears a padlock whose bubble names the stage, its
// figure takes no touch and its badge stays hidden.
#include <cstdint>
#include <memory>

#include "ui/hud_icon/icon_abstract.h"

namespace ui::popups::survival_start_info::item::slot {
class lock_small;
}

namespace ui::hud_icon {

class locked_icon : public icon_abstract {
public:
    // Frees the padlock, then the figure and the badge.
    bool clear() override;

    const std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small>& lock() const { return lock_; }

protected:
    explicit locked_icon(std::uint32_t in_reward_type) : reward_type_(in_reward_type) {}

    // The padlock at that place, when a stage opens the feature.
    void init_lock(double in_x, double in_y);
    // Padlock, touchability and badge by the stage records; true while the
    // feature is still locked.
    bool refresh_lock();

private:
    std::uint32_t reward_type_;
    std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small> lock_;
};

}  // namespace ui::hud_icon
