#pragma once
// The layers of the GPU display tree, which holds everything the game draws:
// the screens on layer 0, popups, tutorials, the loading overlays and the
// error popups above them.
#include <memory>

#include "common_lib/layer/layer_stack.h"

namespace common_lib::layer::gpu {

class layer_manager : public layer_stack {
    struct guard {};

public:
    explicit layer_manager(guard) {}

    // The ratio of enums must be set before the first call.
    static const std::shared_ptr<layer_manager>& getInstance();

    // Puts the object on top of the layer, or at in_child_index of it when
    // that is not -1 (the loading curtain goes in at 0, beneath the circle).
    bool add_obj(layer_id in_layer, const std::shared_ptr<rt::display_object>& in_object, int in_child_index = -1) {
        return add_at(in_layer, in_object, in_child_index);
    }

    // The switch the loading overlays throw while they stand: off, every
    // layer beneath them (the screens, the popups, the tutorials) takes no
    // touches, while the error and message popups above them stay live.
    // Taps outside a popup read it too.
    void set_lower_touchable(bool in_touchable);
    bool lower_touchable() const { return lower_touchable_; }

private:
    bool lower_touchable_ = true;
};

}  // namespace common_lib::layer::gpu
