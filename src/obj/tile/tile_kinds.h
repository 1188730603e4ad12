#pragma once
// The tiles that look or answer otherwise than a creature: each kind of
// cell content with its own start on the display tree, its press feedback
// and what it releases.
#include <cstdint>
#include <memory>
#include <string>

#include "obj/tile/tile.h"
#include "runtime/display/image.h"

namespace obj::tile {

// The magic dice: remembers the creature of the run of five that made it
// and the tile it was swapped with, for the board's rules.
class tile_make_empty : public tile {
public:
    tile_make_empty() : tile(::logic::tile::tile_enum::TILE_MAKE_EMPTY) {}
    ::logic::tile::tile_index origin_convert_type() const { return origin_convert_type_; }
    void set_origin_convert_type(::logic::tile::tile_index in_value) { origin_convert_type_ = in_value; }
    ::logic::tile::tile_index convert_type() const { return convert_type_; }
    void set_convert_type(::logic::tile::tile_index in_value) { convert_type_ = in_value; }

private:
    ::logic::tile::tile_index origin_convert_type_ = ::logic::tile::tile_enum::TILE_NONE;
    ::logic::tile::tile_index convert_type_ = ::logic::tile::tile_enum::TILE_NONE;
};

// A box of one or two lives laid over a board tile.
class tile_special_tile : public tile {
public:
    explicit tile_special_tile(std::uint32_t in_life);
    std::uint32_t life() const { return life_; }
    // One life less; a box left with one life shows the one-life box. False at 0.
    bool hurt();

protected:
    void onAddedToStage() override;

private:
    std::uint32_t life_;
};

// King coin, coin pot and coin box: they keep their press feedback.
class tile_special_coin : public tile {
public:
    using tile::tile;
};

// The plain coin: half see-through, no press feedback.
class tile_coin : public tile {
public:
    tile_coin() : tile(::logic::tile::tile_enum::TILE_COIN) {}

protected:
    void onAddedToStage() override;
};

// The wall: its picture follows the current world (and the fever).
class tile_wall : public tile {
public:
    tile_wall() : tile(::logic::tile::tile_enum::TILE_WALL) {}
    // False when the "ingame" atlas lacks the name.
    bool change_texture(const std::string& in_name);

protected:
    void onAddedToStage() override;
};

// The fixed obstacles and the bridge pieces: pictures without press feedback.
class tile_still : public tile {
public:
    using tile::tile;

protected:
    void onAddedToStage() override;
};

// Lock, hidden lock and the random item release their parts but keep their cell.
class tile_lock : public tile_still {
public:
    tile_lock() : tile_still(::logic::tile::tile_enum::TILE_LOCK) {}
    bool clear() override;
};

class tile_lock_hidden : public tile_still {
public:
    tile_lock_hidden() : tile_still(::logic::tile::tile_enum::TILE_LOCK_HIDDEN) {}
    bool clear() override;
};

class tile_bridge : public tile_still {
public:
    using tile_still::tile_still;
};

class tile_random_item : public tile {
public:
    tile_random_item() : tile(::logic::tile::tile_enum::TILE_RANDOM_ITEM) {}
    bool clear() override;
};

// Boxed coins, items and game items: what they hold, with the box drawn over it.
class tile_itembox : public tile {
public:
    static constexpr const char* BOX_PICTURE = "tile/etc/candy_box";
    using tile::tile;
    bool clear() override;

protected:
    void onAddedToStage() override;

private:
    std::shared_ptr<rt::image> box_;
};

// Loose items and game items: a touchable picture, no button and no clips.
class tile_item : public tile {
public:
    using tile::tile;
    bool clear() override;

protected:
    void onAddedToStage() override;

private:
    std::shared_ptr<rt::image> picture_;
};

// Marks a cell for a magic-dice conversion; draws nothing and hears nothing.
class tile_bomb : public tile {
public:
    tile_bomb() : tile(::logic::tile::tile_enum::TILE_BOMB) {}

protected:
    // The mark has no look and takes no touch.
    void onAddedToStage() override {}
};

}  // namespace obj::tile
