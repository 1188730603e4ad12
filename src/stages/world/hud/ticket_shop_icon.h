#pragma once
// The ticket shop's icon at the right edge, with an "N" badge until it has
// been pressed once.
#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class ticket_shop_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/ticket_shop_icon";
    static constexpr const char* ARMATURE = "ticket_shop_icon";
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 257;
    static constexpr double ALARM_X = -30;
    static constexpr double ALARM_Y = -35;
    static constexpr unsigned POPUP_TICKET_SHOP = 73;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // Shows the icon, then its badge by the help record.
    void show() override;

protected:
    void init() override;
    bool do_action() override;
};

}  // namespace stages::world::hud
