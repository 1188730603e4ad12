#pragma once
// A chapter's tile rules as the row generator reads them: the creature
// kinds new rows may use (less the kind the tile-minus booster keeps off
// the board) and the lock, box and bread chances as fractions.
#include <vector>

#include "logic/tile/tile_enum.h"

namespace stages::game::chapter {
class chapter_data;
}

namespace stages::game::tile::util {

class chapter_data {
public:
    // Rebuilds every rule from the chapter; false for no chapter. The
    // banned kind goes only from a list of more than two kinds.
    bool set_info(const chapter::chapter_data* in_chapter, logic::tile::tile_index in_ban_tile_index);

    double lock_tile_percent() const { return lock_tile_percent_; }
    bool lock_auto_show() const { return lock_auto_show_; }
    double special_tile_percent() const { return special_tile_percent_; }
    bool special_tile_auto_show() const { return special_tile_auto_show_; }
    double special_tile_x2_percent() const { return special_tile_x2_percent_; }
    bool special_tile_x2_auto_show() const { return special_tile_x2_auto_show_; }
    double bread_appear_ratio() const { return bread_appear_ratio_; }
    const std::vector<logic::tile::tile_index>& enable_tile_vec() const { return enable_tile_vec_; }

private:
    double lock_tile_percent_ = 0;
    bool lock_auto_show_ = false;
    double special_tile_percent_ = 0;
    bool special_tile_auto_show_ = false;
    double special_tile_x2_percent_ = 0;
    bool special_tile_x2_auto_show_ = false;
    double bread_appear_ratio_ = 0;
    std::vector<logic::tile::tile_index> enable_tile_vec_;
};

}  // namespace stages::game::tile::util
