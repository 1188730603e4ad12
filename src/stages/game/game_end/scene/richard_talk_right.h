#pragma once
// Richard's speech bubble to his right.
#include "stages/game/game_end/scene/richard_talk.h"

namespace stages::game::game_end::scene {

class richard_talk_right : public richard_talk {
public:
    richard_talk_right();
};

}  // namespace stages::game::game_end::scene
