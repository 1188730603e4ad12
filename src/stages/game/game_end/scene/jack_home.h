#pragma once
// Jack's house, the end scene of world 5's story: the house, its door,
// Jack (hidden until the story calls him) and flowerpots around it. The
// scene's own atlas loads when it is made; until then a show changes
// only the scene's visibility.
#include <memory>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "stages/game/game_end/scene/game_end_scene.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::scene {

class jack_home : public game_end_scene {
public:
    static constexpr const char* ATLAS_FOLDER = "field/jack_home/";
    static constexpr const char* ATLAS_NAME = "jack_home";
    static constexpr const char* TEXTURE_HOME = "home";
    static constexpr const char* TEXTURE_DOOR = "door";
    static constexpr double DOOR_X = 303;
    static constexpr double DOOR_Y = 197;
    static constexpr double JACK_X = 460;
    static constexpr double JACK_Y = 285;

    jack_home();
    ~jack_home() override;

    void show() override;
    void hide() override;
    bool clear() override;

    // None before the atlas has arrived.
    const std::shared_ptr<ui::gpu::decoration>& jack() const { return jack_; }
    const std::shared_ptr<rt::image>& door() const { return img_door_; }
    const std::shared_ptr<rt::image>& home() const { return img_home_; }
    const std::vector<std::shared_ptr<ui::gpu::decoration>>& deco_flowerpot_vec() const { return deco_flowerpot_vec_; }

private:
    void on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> img_home_;
    std::shared_ptr<rt::image> img_door_;
    std::shared_ptr<ui::gpu::decoration> jack_;
    std::vector<std::shared_ptr<ui::gpu::decoration>> deco_flowerpot_vec_;
    rt::liveness life_;
};

}  // namespace stages::game::game_end::scene
