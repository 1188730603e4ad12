#pragma once
// The message box's icon in the bottom row; its badge counts the messages
// and friend requests that wait (at most 50) and hides at none.
#include <cstdint>

#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class msg_box_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/msg_box_icon";
    static constexpr const char* ARMATURE = "msg_box_icon";
    static constexpr double WIDTH = 132;
    static constexpr double HEIGHT = 108;
    static constexpr double ALARM_X = -30;
    static constexpr double ALARM_Y = -55;
    static constexpr unsigned POPUP_MESSAGE = 35;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // The badge reads the count; 0 hides it.
    void set_count(std::uint32_t in_count);
    void refresh_count();
    // The message box tells of new messages; it is not in the game yet, so
    // there is nothing to listen to.
    void add_event() {}
    void remove_event() {}

protected:
    void init() override;
    bool do_action() override;
};

}  // namespace stages::world::hud
