#pragma once
// What both layer managers share: a container scaled by RESOLUTION_RATIO
// when it is made, so everything inside is laid out 768 design units wide,
// holding the 23 layer containers in id order once init_layer has made them.
// Layers are never hidden, reordered or cleared: what lies on them shows,
// hides and removes itself (the GPU layers below the loading overlays only
// stop taking touches while an overlay stands).
#include <memory>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "runtime/display/container.h"

namespace common_lib::layer {

class layer_stack : public rt::container {
public:
    // Makes the 23 empty layers (once); true.
    bool init_layer();

    // The layer container, or null before init_layer or for an id of 23 or more.
    std::shared_ptr<rt::container> get_layer(layer_id in_layer) const;

    // Takes the object off that layer; false for a null object, an id of 23
    // or more, or before init_layer. An object that is not there stays put.
    bool remove_obj(layer_id in_layer, rt::display_object* in_object);

protected:
    layer_stack();

    // Puts the object on top of the layer, or at in_child_index when that
    // is not -1; an object on another layer moves.
    bool add_at(layer_id in_layer, const std::shared_ptr<rt::display_object>& in_object, int in_child_index);

private:
    std::vector<std::shared_ptr<rt::container>> layers_;
};

}  // namespace common_lib::layer
