#pragma once
// The game screen's layer of the revival offers, under the result layer.
// It is visible and empty when made; hide() only asks the offers to hide
// and leaves the layer visible, clear() releases them and makes the layer
// invisible.
#include "runtime/display/container.h"

namespace stages::game::scene {

class chance_scene : public rt::container {
public:
    chance_scene() = default;

    // Asks each visible offer to hide; the layer stays visible; true.
    bool hide();
    // Releases the offers and makes the layer invisible; true.
    bool clear();
};

}  // namespace stages::game::scene
