#pragma once
// A guide arrow over one tile of a wall pattern: it shows the creature on
// the tile and points the way the player has to move it. Types 1-4 ask for
// one step left, right, up or down; types 5-8 for two steps the same way
// (the first step leaves a guide of type 1-4 on the cell the tile moved to).
#include <cstdint>
#include <string>

#include "logic/tile/tile_enum.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/tile/help_tile/help_view.h"

namespace stages::game::tile::help_tile {

class tile_guide : public help_view {
public:
    static constexpr const char* FILE = "skeleton_anim/matching/matching3.pack";
    static constexpr const char* ARMATURE_NAME = "matching";
    static constexpr const char* ANI_LEFT = "left";
    static constexpr const char* ANI_RIGHT = "right";
    static constexpr const char* ANI_UP = "up";
    static constexpr const char* ANI_DOWN = "down";
    static constexpr const char* BONE_TILE = "tile";

    tile_guide(std::uint32_t in_type, logic::tile::tile_index in_tile_index, int in_col, int in_row);

    // The direction of a guide type (a MOVE_* number; 0 for none).
    static std::uint32_t dir_of(std::uint32_t in_type);
    // The one-step guide a two-step guide leaves behind; 0 for any other type.
    static std::uint32_t follow_up_type(std::uint32_t in_type);

    // Visible, its creature shown and its animation started.
    void show_by_current_state();
    void hide();
    void clear() override;

    std::uint32_t type() const { return type_; }
    std::uint32_t dir() const { return dir_; }
    logic::tile::tile_index tile_index() const { return tile_index_; }
    const std::string& ani_name() const { return ani_name_; }
    const std::string& tile_texture_name() const { return tile_texture_name_; }

private:
    void on_loaded() override;
    void set_tile_texture();
    void start();

    std::uint32_t type_;
    std::uint32_t dir_;
    logic::tile::tile_index tile_index_;
    std::string ani_name_;
    std::string tile_texture_name_;
    bool did_set_tile_texture_ = false;
    rt::subscription complete_;
};

}  // namespace stages::game::tile::help_tile
