#pragma once
// Hidden tiles kept for reuse, by index: the board keeps ten of each
// creature, the coin and the wall ready, so that new rows mostly reuse
// objects. At most 21 of an index wait.
#include <map>
#include <memory>
#include <vector>

#include "obj/tile/tile.h"
#include "runtime/display/container.h"

namespace obj::tile {

class tile_pool {
public:
    static constexpr std::size_t INIT_COUNT = 10;
    static constexpr std::size_t MAX_COUNT = 20;

    virtual ~tile_pool() = default;

    // Fills the pool beneath every other child of the container.
    virtual void init(rt::container& in_container);
    // The last waiting tile of the index, still hidden in its container; none when none waits.
    std::shared_ptr<tile> pop(::logic::tile::tile_index in_index);
    // False for no tile, an index the pool keeps none of, or more than 20 waiting.
    bool remove(::logic::tile::tile_index in_index, const std::shared_ptr<tile>& in_tile);
    // Every waiting tile taken out of its container and cleared; false when already cleared.
    bool clear();
    std::size_t waiting(::logic::tile::tile_index in_index) const;

protected:
    void fill(rt::container& in_container, ::logic::tile::tile_index in_index);

private:
    std::map<std::uint32_t, std::vector<std::shared_ptr<tile>>> lists_;
};

// The coin effect's pool of flying coins.
class coin_pool : public tile_pool {
public:
    void init(rt::container& in_container) override;
};

}  // namespace obj::tile
