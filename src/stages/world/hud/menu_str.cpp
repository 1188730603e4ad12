/*
 * Builds the label pictures from the LABELS table at construction, each at its own fixed x and
 * centred in the strip's height; clear takes them out again.
 */
#include "stages/world/hud/menu_str.h"

#include "common_lib/image/image_manager.h"

namespace stages::world::hud {

namespace {
struct label {
    double x;
    const char* texture;
};
constexpr label LABELS[] = {{25, "worldmap/menu/str_achieve"},
                            {220, "worldmap/menu/str_card"},
                            {500, "worldmap/menu/str_mail"},
                            {660, "worldmap/menu/str_option"}};
}  // namespace

menu_str::menu_str() {
    set_touchable(false);
    for (const label& each : LABELS) {
        auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, each.texture);
        // A missing picture leaves a gap, and the others keep their places.
        if (!texture) continue;
        auto picture = std::make_shared<rt::image>(texture);
        // A picture 24 high gets y = (40 - 24) / 2 = 8; one higher than 40 gets a negative y.
        picture->set_position(each.x, (MENU_STR_HEIGHT - picture->height()) / 2);
        add_child(picture);
        labels_.push_back(picture);
    }
}

void menu_str::clear() {
    for (const auto& each : labels_) each->remove_from_parent();
    labels_.clear();
}

}  // namespace stages::world::hud
