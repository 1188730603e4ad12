#pragma once
// The run's opening scenery of world 1: soul lights over the meadow; worlds 2 and any level without its own intro use it too.
#include "stages/game/intro/intro_abstract.h"

namespace stages::game::intro {

class intro_world1 : public intro_abstract {
public:
    intro_world1(intro_list* in_owner, std::int32_t in_world_level) : intro_abstract(in_owner, in_world_level, false) {}

protected:
    void init() override;
};

}  // namespace stages::game::intro
