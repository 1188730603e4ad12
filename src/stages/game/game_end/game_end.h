#pragma once
// The holder of the end scenery: it waits above the screen, shows one
// scene at a time (the usual scene, or one of the two story scenes, made
// on their first show) and scrolls down with the end of a run until it
// stops flush with the top of the screen.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"

namespace stages::game::game_end::scene {
class normal;
class jack_home;
class nightmare_entrance;
}  // namespace stages::game::game_end::scene

namespace stages::game::game_end {

class game_end : public rt::container {
public:
    static constexpr double START_POS_Y = -700;
    static constexpr double MAX_Y = 0;

    game_end();
    ~game_end() override;

    // The usual scene with that world's decorations, the light on.
    void show(std::uint32_t in_world_level);
    bool show_jack_home();
    bool show_nightmare_entrance();
    void hide();
    // One scroll step; false, without moving, once stopped or while hidden.
    bool update(double in_move_elapsed);
    // False before the usual scene exists.
    bool set_visible_light(bool in_is_visible);
    // Clears and forgets every scene; true.
    bool clear();

    bool is_out_of_region() const { return is_out_of_region_; }
    const std::shared_ptr<scene::normal>& normal() const { return normal_; }
    const std::shared_ptr<scene::jack_home>& jack_home() const { return jack_home_; }
    const std::shared_ptr<scene::nightmare_entrance>& nightmare_entrance() const { return nightmare_entrance_; }

private:
    // Every scene hidden, waiting above the screen, not stopped.
    void reset();

    bool is_out_of_region_ = false;
    std::shared_ptr<scene::normal> normal_;
    std::shared_ptr<scene::jack_home> jack_home_;
    std::shared_ptr<scene::nightmare_entrance> nightmare_entrance_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::game_end
