#pragma once
// Makes the tile effect layer's explosions and thrown tiles; nothing for an
// explosion without a path or a throw without a picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "runtime/display/texture.h"

namespace stages::game::effect {

class tile_effect;
class tile_effect_data;
class tile_effect_throw_data;

class tile_effect_factory {
public:
    // Doubled at once; the final scale and place follow from the index.
    std::shared_ptr<tile_effect_data> make_item(tile_effect& in_layer, logic::tile::tile_index in_index, int in_x,
                                                int in_y, const std::string& in_path,
                                                const std::vector<std::shared_ptr<rt::texture>>& in_frames) const;
    std::shared_ptr<tile_effect_throw_data> make_throw_item(int in_x, int in_y,
                                                            const std::shared_ptr<rt::texture>& in_texture,
                                                            std::uint32_t in_direction_x,
                                                            std::uint32_t in_direction_y) const;
};

}  // namespace stages::game::effect
