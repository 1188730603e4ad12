#pragma once
// The item quota of the chapter being run: how many item tiles its wall
// patterns may still place. Early offers are taken at even odds; once the
// offers left are fewer than the quota, every offer is taken, so a chapter
// whose offers all come ends with exactly its quota.
#include <cstdint>

#include "logic/tile/tile_enum.h"

namespace stages::game::chapter {

class chapter_item_info {
public:
    static constexpr double SHOW_POSSIBILITY = 0.5;

    // Always true; the used count starts again at 0.
    bool set_info(std::uint32_t in_item_max, std::uint32_t in_remain_item_count);
    // Whether an item tile of that index may be placed now; every item
    // asked about counts as one offer.
    bool add_count(logic::tile::tile_index in_index);

    std::uint32_t item_max() const { return item_max_; }
    std::uint32_t remain_item_count() const { return remain_item_count_; }
    std::uint32_t used_item_count() const { return used_item_count_; }

private:
    std::uint32_t item_max_ = 0;
    std::uint32_t remain_item_count_ = 0;
    std::uint32_t used_item_count_ = 0;
};

}  // namespace stages::game::chapter
