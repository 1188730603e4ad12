/*
 * Plays explosions and throws on one layer. For an explosion it settles which tile breaks, which
 * index stands for it and which animation path that gives, then fetches the frames, has the
 * factory build the item and adds it as a child. Adding is what sets an item going, since items
 * wait for the stage event. The owner supplies the end-mode check and the lookup of boxes until
 * clear() drops it.
 */
#include "stages/game/effect/tile_effect.h"

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "runtime/display/texture_atlas.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/tile_effect_data.h"
#include "stages/game/effect/tile_effect_throw_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::effect {

namespace {
using logic::tile::tile_enum;
using logic::tile::to_number;

// Indexed directly by tile indices 0 to 7, so the order of the entries must follow the index
// values. Entry 0 is empty, which means no explosion.
constexpr const char* CREATURE_PATHS[] = {
    "",
    "tile_explosion/etc/",
    "tile_explosion/etc_mummy/",
    "tile_explosion/etc_bear/",
    "tile_explosion/etc_candle/",
    "tile_explosion/etc_zombie/",
    "tile_explosion/etc_bread/",
    "tile_explosion/etc_cotton/",
};

// The y of the container that holds the tile, cut to a whole number, which callers add to the
// tile's own y; 0 for a tile without a parent.
int board_y_of(const obj::tile::tile& in_tile) {
    return in_tile.parent() ? static_cast<int>(in_tile.parent()->y()) : 0;
}
}  // namespace

tile_effect::tile_effect(istage_field& in_owner) : owner_(&in_owner) { set_touchable(false); }

tile_effect::~tile_effect() = default;

bool tile_effect::init() {
    if (is_init_) return false;
    is_init_ = true;
    return true;
}

// The cases are tried in order: a four-tile break of a normal tile or of index 0 takes the match4
// path, then 0 to 7 read the table, and higher indices ask the tile info manager. Index 3 with
// another break type gives the bear path.
std::string tile_effect::animation_path(logic::tile::tile_index in_index, std::uint32_t in_break_type) {
    const std::uint32_t n = to_number(in_index);
    // Index 0 has to count here because make_effect() passes TILE_NONE for a four-tile break of a
    // normal tile.
    const bool is_creature_kind =
        0 == n || tile_enum::TYPE_NORMAL == logic::tile::tile_info_manager::getInstance().type(in_index);
    if (is_creature_kind && tile_enum::BREAK_TYPE_4TILE == in_break_type) return "tile_explosion/match4/";
    if (n <= 7) return CREATURE_PATHS[n];
    return logic::tile::tile_info_manager::getInstance().get_explosion_ani_path(in_index);
}

bool tile_effect::is_end_mode() const { return owner_ && owner_->brain().is_end_mode(); }

// The reference points into the map, so it stays valid while other paths are added but not past
// clear().
const std::vector<std::shared_ptr<rt::texture>>& tile_effect::frames_of(const std::string& in_path) {
    auto found = frames_.find(in_path);
    if (frames_.end() != found) return found->second;
    std::vector<std::shared_ptr<rt::texture>> list;
    if (auto atlas = common_lib::image::image_manager::getInstance().get_atlas(ATLAS))
        list = atlas->get_textures(in_path);
    // An atlas still loading gives nothing now and is asked again later.
    if (list.empty()) {
        // Static, because the caller gets a reference that must outlive this call.
        static const std::vector<std::shared_ptr<rt::texture>> none;
        return none;
    }
    return frames_.emplace(in_path, std::move(list)).first->second;
}

bool tile_effect::make_effect(const obj::tile::tile* in_tile, std::uint32_t in_break_type,
                              logic::tile::tile_index in_effect_index, bool in_fade) {
    if (!in_tile || is_end_mode()) return false;
    const obj::tile::tile* exploded = in_tile;
    // A tile in the special-tile container at the same cell takes over the explosion: its index
    // and position are used from here on, and it has a sound of its own.
    if (owner_ && owner_->tile_list()) {
        if (auto* boxes = owner_->tile_list()->container_special_tiles()) {
            if (auto box = boxes->get_tile(in_tile->array_pos_x(), in_tile->array_pos_y())) {
                exploded = box.get();
                sound::SoundManager::getInstance().play_matching_efect(
                    sound::sound_enum::SOUND_TILE_MATCHING_SPECIAL_TILE);
            }
        }
    }
    const logic::tile::tile_index effect_index =
        tile_enum::TILE_NONE == in_effect_index ? exploded->index() : in_effect_index;
    // Only normal tiles are remapped. The root index is taken from the exploded tile, not from
    // in_effect_index.
    logic::tile::tile_index played = effect_index;
    if (tile_enum::TYPE_NORMAL == logic::tile::tile_info_manager::getInstance().type(effect_index))
        played = tile_enum::BREAK_TYPE_4TILE == in_break_type
                     ? tile_enum::TILE_NONE
                     : obj::tile::util_tile::get_root_tile_index(exploded->index());
    make_item_using_pos(played, in_break_type, exploded->real_x(), exploded->real_y() + board_y_of(*exploded),
                        in_fade);
    return true;
}

// The position is the cell's corner, to which the factory adds its offset. False when there is no
// path or no frames yet.
bool tile_effect::make_item_using_pos(logic::tile::tile_index in_index, std::uint32_t in_break_type, int in_x, int in_y,
                                      bool) {
    const std::string path = animation_path(in_index, in_break_type);
    if (path.empty()) return false;
    const auto& frames = frames_of(path);
    if (frames.empty()) return false;
    auto made = factory_.make_item(*this, in_index, in_x, in_y, path, frames);
    if (!made) return false;
    add_child(made);
    return true;
}

// The thrown picture is the given tile's own texture; boxes over the cell play no part.
bool tile_effect::make_throw_effect(const obj::tile::tile* in_tile, std::uint32_t in_direction_x,
                                    std::uint32_t in_direction_y) {
    if (!in_tile || is_end_mode()) return false;
    auto made = factory_.make_throw_item(in_tile->real_x(), in_tile->real_y() + board_y_of(*in_tile),
                                         in_tile->texture(), in_direction_x, in_direction_y);
    if (!made) return false;
    add_child(made);
    return true;
}

// Explosions already running hold their own frame lists, so emptying the cache does not cut them
// short.
void tile_effect::clear() {
    frames_.clear();
    owner_ = nullptr;
}

}  // namespace stages::game::effect
