#pragma once
// The message box's icon in the bottom row; its badge counts the messages
// and friend requests that wait (at most 50) and hides at none.
#include <cstdint>

#include "runtime/events/event_dispatcher.h"
#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class msg_box_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/msg_box_icon";
    static constexpr const char* ARMATURE = "msg_box_icon";
    static constexpr double WIDTH = 132;
    static constexpr double HEIGHT = 108;
    // On the icon's upper right: its upper left lies on stage 1's button,
    // which stands just above the icon at the map's foot.
    static constexpr double ALARM_X = 80;
    static constexpr double ALARM_Y = -55;
    static constexpr unsigned POPUP_MESSAGE = 35;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // The badge reads the count; 0 hides it.
    void set_count(std::uint32_t in_count);
    // The count the box holds, or asked of the server while a logged-in
    // player's box has not been fetched (the badge hides meanwhile).
    void refresh_count();
    // Follows the box's refresh (its size) and count events while the world
    // screen shows.
    void add_event();
    void remove_event();
    bool clear() override;

protected:
    void init() override;
    bool do_action() override;

private:
    rt::subscription refresh_sub_;
    rt::subscription count_sub_;
};

}  // namespace stages::world::hud
