#pragma once
// The world-map ranking's button in the left column.
#include "stages/world/hud/plain_hud_btn.h"

namespace stages::world::hud {

class ranking_btn : public plain_hud_btn {
public:
    static constexpr const char* TEXTURE = "worldmap/ranking";
    static constexpr unsigned POPUP_RANKING_WORLDMAP = 86;

    ranking_btn() : plain_hud_btn(TEXTURE, POPUP_RANKING_WORLDMAP) {}
};

}  // namespace stages::world::hud
