/*
 * Gives the left bubble its clip and a 208 by 74 text box at (20, 18).
 */
#include "stages/game/game_end/scene/richard_talk_left.h"

namespace stages::game::game_end::scene {

richard_talk_left::richard_talk_left()
    : richard_talk({"skeleton_anim/worldmap/world6/talk_richard_left", "talk_richard_left", 20, 18, 208, 74}) {}

}  // namespace stages::game::game_end::scene
