/*
 * Keeps a fixed stack of layer containers and routes items to them by number. get_scene() is the
 * single gate: an out-of-range number or a cleared scene gives null, which adding and removing
 * turn into false.
 */
#include "stages/game/scene/scene.h"

namespace stages::game::scene {

scene::scene() {
    for (auto& layer : layers_) {
        layer = std::make_shared<rt::container>();
        // The qualified name reaches the container's own add_child; the one below takes a layer
        // number.
        rt::container::add_child(layer);
    }
}

bool scene::add_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item) {
    rt::container* layer = get_scene(in_layer);
    if (!layer || !in_item) return false;
    layer->add_child(in_item);
    return true;
}

bool scene::remove_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item) {
    rt::container* layer = get_scene(in_layer);
    if (!layer || !in_item) return false;
    layer->remove_child(in_item.get());
    return true;
}

rt::container* scene::get_scene(unsigned in_layer) const {
    if (scene_enum::SCENE_MAX <= in_layer || cleared_) return nullptr;
    return layers_[in_layer].get();
}

bool scene::clear() {
    // A second clear stops here, since the layer pointers are null by then.
    if (cleared_) return false;
    cleared_ = true;
    for (auto& layer : layers_) {
        layer->remove_children();
        layer->remove_from_parent();
        layer.reset();
    }
    return true;
}

}  // namespace stages::game::scene
