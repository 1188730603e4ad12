#pragma once
// The run's opening scenery of world 8: paper boxes on the maple ridge, with flying flowers between them.
#include "stages/game/intro/intro_abstract.h"

namespace stages::game::intro {

class intro_world8 : public intro_abstract {
public:
    intro_world8(intro_list* in_owner, std::int32_t in_world_level) : intro_abstract(in_owner, in_world_level, false) {}

protected:
    void init() override;
};

}  // namespace stages::game::intro
