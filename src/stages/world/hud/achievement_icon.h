#pragma once
// The achievements' icon at the bottom left; its badge counts the
// achievements, normal and daily, whose reward waits, and hides at none.
#include <array>
#include <cstdint>

#include "runtime/events/event_dispatcher.h"
#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class achievement_icon : public icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/hud/dress_room_icon";
    static constexpr const char* ARMATURE = "dress_room_icon";
    static constexpr double WIDTH = 135;
    static constexpr double HEIGHT = 106;
    static constexpr double ALARM_X = 70;
    static constexpr double ALARM_Y = -60;
    static constexpr unsigned POPUP_ACHIEVEMENT = 78;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // Recounts, then shows the icon.
    void show() override;
    void refresh_alarm();
    // The badge reads the count; below 1 it hides.
    void set_count(std::uint32_t in_count);
    bool clear() override;

protected:
    void init() override;
    bool do_action() override;

private:
    // Takes and server refreshes of both kinds recount the badge.
    std::array<rt::subscription, 4> recount_;
};

}  // namespace stages::world::hud
