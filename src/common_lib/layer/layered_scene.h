#pragma once
// A container of a fixed number of plain layers, made in index order so a
// higher layer draws over a lower one; within a layer the later child draws
// on top. The game screen and the world map each put their pieces into one.
#include <array>
#include <cstddef>
#include <memory>

#include "runtime/display/container.h"

namespace common_lib::layer {

template <std::size_t layer_count>
class layered_scene : public rt::container {
public:
    layered_scene() {
        for (auto& layer : layers_) {
            layer = std::make_shared<rt::container>();
            rt::container::add_child(layer);
        }
    }

    // Appends the object on top of the layer; false for a layer number of
    // layer_count or more, no object, or after clear.
    bool add_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item) {
        rt::container* layer = get_scene(in_layer);
        if (!layer || !in_item) return false;
        layer->add_child(in_item);
        return true;
    }
    bool remove_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item) {
        rt::container* layer = get_scene(in_layer);
        if (!layer || !in_item) return false;
        layer->remove_child(in_item.get());
        return true;
    }
    // Null for layer_count or more, and after clear.
    rt::container* get_scene(unsigned in_layer) const {
        if (layer_count <= in_layer || cleared_) return nullptr;
        return layers_[in_layer].get();
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Detaches every layer with whatever is still in it; false when already
    // cleared.
    bool clear() {
        if (cleared_) return false;
        cleared_ = true;
        for (auto& layer : layers_) {
            layer->remove_children();
            layer->remove_from_parent();
            layer.reset();
        }
        return true;
    }

private:
    std::array<std::shared_ptr<rt::container>, layer_count> layers_;
    bool cleared_ = false;
};

}  // namespace common_lib::layer
