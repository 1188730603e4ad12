#pragma once
// The services that depend on the current world: which world is current,
// the texture of the board's wall tiles (by world, in survival and in
// fever), unlocking a world for gold or rubies, the world of a stage
// level, and hiding the world map's scene layers behind full-screen
// popups.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class display_object;
}

namespace logic::world {

class world_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_RECEIVE_WORLD_REWARD = "event_receive_world_reward";
    // Raised on the game bus once a world is unlocked.
    static constexpr const char* EVENT_UNLOCK_WORLD = "event_unlock_world";
    static constexpr double OFFLINE_UNLOCK_DELAY_MS = 1;
    // The world map's scene layers that hide (0, the background, never does).
    static constexpr unsigned SCENE_FIRST_HIDDEN = 1;
    static constexpr unsigned SCENE_MAX = 10;

    // A layer container of the world map's scene by index; null when the
    // world screen has no map or the map no such layer.
    using scene_layer_fn = std::function<rt::display_object*(unsigned in_layer)>;

    explicit world_manager(guard) {}
    static world_manager& getInstance();

    // The current world becomes the root world (world 0 without one).
    bool reset();
    // The current world becomes that world's row (none when missing), and
    // the wall texture follows it.
    bool set_current_world_info(std::int32_t in_world_index);
    // The furthest unlocked world on the main path before which every world
    // has its first and boss stage cleared; false (world 0) when the root
    // world is missing or locked.
    bool refresh_current_world();
    connection_data* get_world_connect_data(std::int32_t in_world_index) const;
    // The world whose stage graph holds the stage of that level (depth 0).
    data::world_data* get_world_data_using_stage_level(std::uint32_t in_stage_level) const;

    bool refresh_wall_texture_name();
    bool refresh_survival_wall_texture_name(std::uint32_t in_survival_level);
    // The next fever wall of the cycle f1 to f4, over the whole process.
    bool set_fever_wall_texture_name();

    // Told when an unlock that was accepted does not happen after all: the
    // server refused it, or offline the price or the world was gone by the
    // time it was to be taken. The caller may then offer the unlock again.
    using unlock_failed_fn = std::function<void()>;

    // Unlocks a world for gold, or at once for rubies when forced. Checks
    // the price first (too little shows the shortage message); offline it
    // then takes the price and unlocks together a moment later, online the
    // server does both. False when refused at once; true when under way,
    // ending in "event_unlock_world" or in in_on_failed.
    bool send_unlock_world(std::int32_t in_world_index, std::int32_t in_world_level, bool in_is_force,
                           unlock_failed_fn in_on_failed = {});
    // Marks the world of that level unlocked (saving) and raises
    // "event_unlock_world" on the game bus; false when no world has it.
    bool unlock_success(std::int32_t in_world_level);
    // The rubies a forced unlock of that world level costs: the price of the
    // shop's entry goods for it; none for a level that has no such goods.
    static std::optional<std::uint32_t> force_unlock_price(std::int32_t in_world_level);

    // Counted: the layers hide with the first request and show again when
    // the last is withdrawn.
    bool hide_worldmap_obj();
    bool show_worldmap_obj();
    // The world screen hands over its map's scene while it has one.
    void set_worldmap_scene(scene_layer_fn in_scene) { worldmap_scene_ = std::move(in_scene); }

    bool dispatch_receive_world_reward(std::int32_t in_world_level);

    data::world_data* current_world() const { return current_world_; }
    std::int32_t current_world_level() const;
    const std::string& wall_texture_name() const { return wall_texture_name_; }

private:
    bool can_reach_worldmap_scene() const;
    bool finish_offline_unlock(std::int32_t in_world_level, bool in_is_force, std::uint32_t in_price);
    static void show_shortage_popup(bool in_is_force);

    data::world_data* current_world_ = nullptr;
    std::string wall_texture_name_;
    std::uint32_t fever_wall_count_ = 0;
    std::int32_t hide_count_ = 0;
    scene_layer_fn worldmap_scene_;
    rt::timer_handle offline_unlock_timer_;
};

}  // namespace logic::world
