#pragma once
// Richard's speech bubble to his left.
#include "stages/game/game_end/scene/richard_talk.h"

namespace stages::game::game_end::scene {

class richard_talk_left : public richard_talk {
public:
    richard_talk_left();
};

}  // namespace stages::game::game_end::scene
