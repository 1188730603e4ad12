/*
 * Adds the runaway's picture at child index 1 when it is found, and writes the distance as metres:
 * 35 reads "35m".
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_chase.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

remain_chase::remain_chase() {
    runaway_ = picture("zizi");
    if (runaway_) {
        place_icon(*runaway_, ICON_SIZE);
        add_child_at(runaway_, 1);
    }
}

bool remain_chase::set_dist(std::int32_t in_dist) {
    if (!text_) return false;
    set_text(std::to_string(in_dist) + "m");
    return true;
}

}  // namespace stages::game::game_ui::hud::top::remain_get_item
