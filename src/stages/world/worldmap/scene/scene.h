#pragma once
// The world map's ten plain layers, made in index order so a higher layer
// draws over a lower one. Every world's map puts its pieces into them.
#include <array>
#include <memory>

#include "runtime/display/container.h"

namespace stages::world::worldmap::scene {

class scene : public rt::container {
public:
    scene();

    // False for a layer number of 10 or more.
    bool add_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item);
    bool remove_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item);
    // Null for 10 or more, and after clear.
    rt::container* get_scene(unsigned in_layer) const;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Detaches every layer with its content; false when already cleared.
    bool clear();

private:
    std::array<std::shared_ptr<rt::container>, 10> layers_;
    bool cleared_ = false;
};

}  // namespace stages::world::worldmap::scene
