#pragma once
// The game screen's top layer, where the result forms of a run stand. It is
// visible and empty when made; every run start and the screen's hide call
// hide(), which empties it and makes it invisible until a form shows again.
#include "runtime/display/container.h"

namespace stages::game::scene {

class result_scene : public rt::container {
public:
    result_scene() = default;

    // Empties the layer, then makes it invisible; true.
    bool hide();
    // Releases the forms held, leaving the visibility as it is; true.
    bool clear();
};

}  // namespace stages::game::scene
