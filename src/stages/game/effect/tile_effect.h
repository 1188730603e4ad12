#pragma once
// The layer of tile explosions and of tiles knocked off the board. Every
// explosion's frames come from the "tile" atlas by path, read once per path
// and shared by all later explosions of it; nothing plays once the run has
// ended.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "stages/game/effect/tile_effect_factory.h"

namespace obj::tile {
class tile;
}
namespace stages::game {
class istage_field;
}

namespace stages::game::effect {

class tile_effect : public rt::container {
public:
    static constexpr const char* ATLAS = "tile";

    explicit tile_effect(istage_field& in_owner);
    ~tile_effect() override;

    // Once, after the game atlases are in; a second call does nothing.
    bool init();
    // The explosion at the tile's cell (a box over it explodes instead);
    // in_effect_index 0 for the tile's own. The fade flag changes nothing.
    bool make_effect(const obj::tile::tile* in_tile, std::uint32_t in_break_type,
                     logic::tile::tile_index in_effect_index, bool in_fade);
    bool make_item_using_pos(logic::tile::tile_index in_index, std::uint32_t in_break_type, int in_x, int in_y,
                             bool in_fade);
    bool make_throw_effect(const obj::tile::tile* in_tile, std::uint32_t in_direction_x, std::uint32_t in_direction_y);
    void clear();

    // The path an explosion of that index and break type plays; "" for none.
    static std::string animation_path(logic::tile::tile_index in_index, std::uint32_t in_break_type);

private:
    bool is_end_mode() const;
    const std::vector<std::shared_ptr<rt::texture>>& frames_of(const std::string& in_path);

    istage_field* owner_;
    bool is_init_ = false;
    tile_effect_factory factory_;
    std::map<std::string, std::vector<std::shared_ptr<rt::texture>>> frames_;
};

}  // namespace stages::game::effect
