/*
 * Builds the layer containers once and routes adding and removing through get_layer, whose null
 * result covers both a bad id and a stack not yet initialised.
 */
#include "common_lib/layer/layer_stack.h"

#include "logic/enums.h"

namespace common_lib::layer {

// The ratio is read only here, so a later change does not reach an existing stack.
layer_stack::layer_stack() { set_scale(logic::enums::RESOLUTION_RATIO); }

bool layer_stack::init_layer() {
    if (!layers_.empty()) return true;
    for (unsigned i = to_index(layer_enum::START_LAYER); i < to_index(layer_enum::MAX_LAYER); ++i) {
        auto layer = std::make_shared<rt::container>();
        // Vector position and child position both follow the id, which ties lookup to drawing
        // order.
        layers_.push_back(layer);
        add_child(layer);
    }
    return true;
}

std::shared_ptr<rt::container> layer_stack::get_layer(layer_id in_layer) const {
    const unsigned index = to_index(in_layer);
    if (index >= layers_.size()) return nullptr;
    return layers_[index];
}

bool layer_stack::add_at(layer_id in_layer, const std::shared_ptr<rt::display_object>& in_object,
                         int in_child_index) {
    const std::shared_ptr<rt::container> layer = get_layer(in_layer);
    if (!in_object || !layer) return false;
    if (-1 == in_child_index) layer->add_child(in_object);
    else layer->add_child_at(in_object, in_child_index);
    return true;
}

bool layer_stack::remove_obj(layer_id in_layer, rt::display_object* in_object) {
    const std::shared_ptr<rt::container> layer = get_layer(in_layer);
    if (!in_object || !layer) return false;
    // An object with another parent is left alone, and the call still returns true.
    if (in_object->parent() == layer.get()) layer->remove_child(in_object);
    return true;
}

}  // namespace common_lib::layer
