#include "stages/game/intro/intro_world8.h"

namespace stages::game::intro {

void intro_world8::init() {
    make_world("skeleton_anim/worldmap/world8/paperbox", "paperbox", point_set_b());
    static const std::vector<deco_spot> FLOWERS = {{100, 400}, {550, 150}, {500, 920}, {550, 1354}, {100, 1524}};
    for (const auto& spot : FLOWERS)
        make_deco("skeleton_anim/worldmap/world6/flying_flower", "flying_flower", spot.x, spot.y);
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
