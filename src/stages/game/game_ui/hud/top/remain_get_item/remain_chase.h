#pragma once
// The chase target: the distance to the runaway, with a check mark once
// she is caught.
#include <cstdint>

#include "stages/game/game_ui/hud/top/remain_get_item/remain_target.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

class remain_chase : public remain_target {
public:
    remain_chase();
    // The number followed by "m".
    bool set_dist(std::int32_t in_dist);
    // The first call only.
    bool set_success() { return pop_check(); }

private:
    std::shared_ptr<rt::image> runaway_;
};

}  // namespace stages::game::game_ui::hud::top::remain_get_item
