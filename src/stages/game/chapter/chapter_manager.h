#pragma once
// Holds the item quota of the chapter being run; the game screen renews it
// at every chapter change and the row generator asks it before placing an
// item tile that a wall pattern names.
#include <cstdint>

#include "logic/tile/tile_enum.h"
#include "stages/game/chapter/chapter_item_info.h"

namespace stages::game::chapter {

class chapter_item_data;

class chapter_manager {
    struct guard {};

public:
    explicit chapter_manager(guard) {}
    static chapter_manager& getInstance();

    // False for no record; otherwise the quota is the record's count, with
    // in_remain_item_count item cells still to be offered.
    bool set_chapter_item_info(const chapter_item_data* in_item_data, std::uint32_t in_remain_item_count);
    bool add_chapter_item_count(logic::tile::tile_index in_index) { return item_info_.add_count(in_index); }
    const chapter_item_info& item_info() const { return item_info_; }

private:
    chapter_item_info item_info_;
};

}  // namespace stages::game::chapter
