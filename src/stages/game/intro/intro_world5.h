#pragma once
// The run's opening scenery of world 5: flowerpots along the misty river.
#include "stages/game/intro/intro_abstract.h"

namespace stages::game::intro {

class intro_world5 : public intro_abstract {
public:
    intro_world5(intro_list* in_owner, std::int32_t in_world_level) : intro_abstract(in_owner, in_world_level, false) {}

protected:
    void init() override;
};

}  // namespace stages::game::intro
