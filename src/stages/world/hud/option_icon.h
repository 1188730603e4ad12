/*
 * Gives the icon base the figure, size and press action of the options icon.
 */
#pragma once
// The options' icon at the bottom right; no badge.
#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class option_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/option_icon";
    static constexpr const char* ARMATURE = "option_icon";
    static constexpr double WIDTH = 146;
    static constexpr double HEIGHT = 117;
    static constexpr unsigned POPUP_OPTION = 39;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

protected:
    // Calls neither init_alarm nor init_lock, so the icon is the bare figure and set_count has no
    // counterpart here.
    void init() override { init_deco(FILE, ARMATURE); }
    bool do_action() override;
};

}  // namespace stages::world::hud
