#pragma once
// The notices' button in the left column: it pages through every notice.
// The world screen shows it only to a logged-in player while notices exist.
#include "stages/world/hud/plain_hud_btn.h"

namespace stages::world::hud {

class event_btn : public plain_hud_btn {
public:
    static constexpr const char* TEXTURE = "worldmap/event_btn";
    static constexpr unsigned POPUP_NOTICE = 33;

    event_btn() : plain_hud_btn(TEXTURE, POPUP_NOTICE, true) {}
};

}  // namespace stages::world::hud
