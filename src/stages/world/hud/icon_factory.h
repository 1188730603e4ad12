#pragma once
// Makes the world screen's HUD icons by kind.
#include <memory>

#include "stages/world/hud/icon_abstract.h"

namespace stages::world::hud {

class icon_factory {
public:
    // Kinds 1 to 6; null for any other, the dress room (0) included.
    std::shared_ptr<icon_abstract> make(unsigned in_kind) const;
};

}  // namespace stages::world::hud
