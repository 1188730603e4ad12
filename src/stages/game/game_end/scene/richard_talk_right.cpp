/*
 * Gives the right bubble its own clip, with the same text box as the left.
 */
#include "stages/game/game_end/scene/richard_talk_right.h"

namespace stages::game::game_end::scene {

richard_talk_right::richard_talk_right()
    : richard_talk({"skeleton_anim/worldmap/world6/talk_richard_right", "talk_richard_right", 20, 18, 208, 74}) {}

}  // namespace stages::game::game_end::scene
