#pragma once
// The game screen's twelve plain layers (scene_enum), made in index order
// so a higher layer draws over a lower one; within a layer the later child
// draws on top. The screen puts every scene, figure and effect into one.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "stages/game/scene/scene_enum.h"

namespace stages::game::scene {

class scene : public rt::container {
public:
    scene();

    // Appends the object on top of the layer; false for a layer number of
    // 12 or more, no object, or after clear.
    bool add_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item);
    bool remove_child(unsigned in_layer, const std::shared_ptr<rt::display_object>& in_item);
    // Null for 12 or more, and after clear.
    rt::container* get_scene(unsigned in_layer) const;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Detaches every layer with whatever is still in it; false when already
    // cleared.
    bool clear();

private:
    std::array<std::shared_ptr<rt::container>, scene_enum::SCENE_MAX> layers_;
    bool cleared_ = false;
};

}  // namespace stages::game::scene
