#pragma once
// Survival mode's icon at the right edge. Locked with a padlock until the
// stage that opens survival mode is cleared; its "N" badge stays until the
// icon has been pressed once.
#include "stages/world/hud/locked_icon.h"

namespace stages::world::hud {

class survival_mode_icon : public locked_icon {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/battlemode_icon";
    static constexpr const char* ARMATURE = "battlemode_icon";
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 257;
    static constexpr double ALARM_X = -30;
    static constexpr double ALARM_Y = -35;
    static constexpr double LOCK_X = 40;
    static constexpr double LOCK_Y = 20;

    survival_mode_icon();

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    void refresh();

protected:
    void init() override;
    bool do_action() override;

private:
    void refresh_alarm();
};

}  // namespace stages::world::hud
