#pragma once
// The layers of the classic display list, which the runtime draws above the
// whole GPU tree. Only layer 1 is used: native text-input fields that must
// lie above every GPU picture.
#include <memory>

#include "common_lib/layer/layer_stack.h"

namespace common_lib::layer {

class layer_manager : public layer_stack {
    struct guard {};

public:
    explicit layer_manager(guard) {}

    // The ratio of enums must be set before the first call.
    static const std::shared_ptr<layer_manager>& getInstance();

    // Puts the object on top of the layer.
    bool add_obj(layer_id in_layer, const std::shared_ptr<rt::display_object>& in_object) {
        return add_at(in_layer, in_object, -1);
    }
};

}  // namespace common_lib::layer
