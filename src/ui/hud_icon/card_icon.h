#pragma once
// The card shop's icon: the world map shows it in its HUD's bottom row,
// the card preview under the worn cards. Until the stage that opens the
// card shop is cleared it wears a padlock whose bubble names that stage,
// cannot be touched and hides its badge; afterwards its "N" badge stays
// until the icon has been pressed (again once the second card slot opens).
#include "ui/hud_icon/locked_icon.h"

namespace ui::hud_icon {

class card_icon : public locked_icon {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/card_icon";
    static constexpr const char* ARMATURE = "card_icon";
    static constexpr double WIDTH = 135;
    static constexpr double HEIGHT = 123;
    static constexpr double ALARM_X = 75;
    static constexpr double ALARM_Y = -60;
    static constexpr double LOCK_X = 30;
    static constexpr double LOCK_Y = 10;
    static constexpr unsigned POPUP_CARD_SHOP = 4;
    static constexpr unsigned POPUP_CARD_PREVIEW = 24;

    card_icon();

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // Padlock, touchability and badge from the stage records.
    void refresh();

protected:
    void init() override;
    bool do_action() override;

private:
    void refresh_alarm();
};

}  // namespace ui::hud_icon
