#pragma once
// Survival mode's icon at the right edge. Locked with a padlock until the
// stage that opens survival mode is cleared; its "N" badge stays until the
// icon has been pressed once.
#include <memory>

#include "stages/world/hud/icon_abstract.h"

namespace ui::popups::survival_start_info::item::slot {
class lock_small;
}

namespace stages::world::hud {

class survival_mode_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/battlemode_icon";
    static constexpr const char* ARMATURE = "battlemode_icon";
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 257;
    static constexpr double ALARM_X = -30;
    static constexpr double ALARM_Y = -35;
    static constexpr double LOCK_X = 40;
    static constexpr double LOCK_Y = 20;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    void refresh();
    bool clear() override;

    const std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small>& lock() const { return lock_; }

protected:
    void init() override;
    bool do_action() override;

private:
    void refresh_alarm();

    std::shared_ptr<ui::popups::survival_start_info::item::slot::lock_small> lock_;
};

}  // namespace stages::world::hud
