#pragma once
// The heroine standing on the world map: her back and front skeleton views,
// an object she may hold, and a move to a new place, either at once or as a
// 2 s walk during which the map's scroll is frozen and the view follows
// her. A walk asked for right after a world was unlocked first asks the
// tutorial engine for that world's opening story.
#include <memory>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::figure {
class overview_character_gpu;
class overview_character_front_gpu;
}  // namespace ui::figure

namespace stages::world::worldmap {

class worldmap;

class character : public rt::container {
public:
    static constexpr double WALK_SEC = 2;

    explicit character(worldmap* in_owner);
    ~character() override;

    void init_character();
    void clear_character();
    // At once, or as a walk; always true.
    bool set_pos(double in_x, double in_y, bool in_direct, bool in_just_unlocked = false);
    bool set_view_back();
    bool set_view_front();
    bool set_object(const std::string& in_texture);
    bool clear_object();
    bool clear();

    bool is_moving() const { return is_moving_; }
    bool is_just_unlock_world() const { return is_just_unlock_world_; }
    // Whether she holds an object (world 3's gold box).
    bool holds_object() const { return nullptr != img_object_; }
    // Which view shows: true for the front.
    bool is_front_view() const { return is_front_view_; }

private:
    void end_walk();

    std::shared_ptr<ui::figure::overview_character_gpu> overview_character_back_;
    std::shared_ptr<ui::figure::overview_character_front_gpu> overview_character_front_;
    worldmap* owner_;
    bool is_just_unlock_world_ = false;
    std::shared_ptr<rt::image> img_object_;
    bool is_moving_ = false;
    bool is_front_view_ = true;
    std::shared_ptr<rt::tween> walk_;
    rt::subscription back_loaded_;
};

}  // namespace stages::world::worldmap
