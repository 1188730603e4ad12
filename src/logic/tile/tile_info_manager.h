#pragma once
// The tile table: a row for every tile index the board can show, built
// once on first use (the names come from the language table, which is in
// before any screen exists). An index without a row reads "" for its texts,
// kind 0 and false for its flags.
#include <cstdint>
#include <map>
#include <string>

#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info.h"

namespace logic::tile {

class tile_info_manager {
    struct guard {};

public:
    // Put in front of every idle and hover prefix of the "tile" atlas.
    static constexpr const char* IDLE_ANI_FOLDER = "tile_idle/";
    static constexpr const char* OVERVIEW_FOLDER = "overview_img/";
    static constexpr const char* OVERVIEW_EXTENSION = ".png";

    explicit tile_info_manager(guard);
    static tile_info_manager& getInstance();

    const tile_info* get_tile_info(tile_index in_index) const;
    std::string get_name(tile_index in_index) const;
    std::string get_normal_img_path(tile_index in_index) const;
    // The still picture as a file of the resource cache; "" without one.
    std::string get_normal_img_full_path(tile_index in_index) const;
    std::string get_idle_ani_path(tile_index in_index) const;
    std::string get_over_ani_path(tile_index in_index) const;
    std::string get_explosion_ani_path(tile_index in_index) const;
    std::uint32_t type(tile_index in_index) const;
    // The cell does not block the heroine: coins, items, game items, bridges.
    bool is_enable_character_move_type(tile_index in_index) const;
    // A big match's blast may break the cell: everything but what she collects.
    bool is_enable_break_type(tile_index in_index) const;
    bool is_enable_move(tile_index in_index) const;

private:
    void add(std::uint32_t in_index, std::string in_name, std::string in_normal, std::string in_ui,
             const std::string& in_idle, const std::string& in_over, std::string in_explosion, std::uint32_t in_type,
             bool in_is_enable_move);

    std::map<std::uint32_t, tile_info> data_;
};

}  // namespace logic::tile
