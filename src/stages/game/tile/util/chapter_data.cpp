/*
 * Turns a chapter's raw settings into the board's working rules, rebuilding the whole set on each
 * successful call so that no kind from an earlier chapter stays behind.
 */
#include "stages/game/tile/util/chapter_data.h"

#include <algorithm>

#include "stages/game/chapter/chapter_data.h"

namespace stages::game::tile::util {

namespace {
constexpr double PERCENT = 0.01;
constexpr std::size_t KEEP_WHOLE_AT_MOST = 2;
}  // namespace

bool chapter_data::set_info(const chapter::chapter_data* in_chapter, logic::tile::tile_index in_ban_tile_index) {
    // Leaves before the list is cleared, so rules set earlier stay in force.
    if (!in_chapter) return false;
    enable_tile_vec_.clear();
    const std::vector<bool>& flags = in_chapter->tiles();
    // Flags count from 0 and kinds from 1: true, false, true gives kinds 1 and 3.
    for (std::size_t kind = 0; kind < flags.size(); ++kind)
        if (flags[kind]) enable_tile_vec_.push_back(logic::tile::to_tile_index(static_cast<std::uint32_t>(kind + 1)));
    // With three kinds a ban leaves two; with two it is ignored.
    if (logic::tile::tile_enum::TILE_NONE != in_ban_tile_index && KEEP_WHOLE_AT_MOST < enable_tile_vec_.size()) {
        const auto banned = std::find(enable_tile_vec_.begin(), enable_tile_vec_.end(), in_ban_tile_index);
        if (banned != enable_tile_vec_.end()) enable_tile_vec_.erase(banned);
    }
    // A chapter value of 25 becomes 0.25.
    lock_tile_percent_ = in_chapter->lock() * PERCENT;
    special_tile_percent_ = in_chapter->special_tile() * PERCENT;
    special_tile_x2_percent_ = in_chapter->special_tile_x2() * PERCENT;
    bread_appear_ratio_ = in_chapter->bread_appear_ratio() * PERCENT;
    lock_auto_show_ = in_chapter->lock_auto_show();
    special_tile_auto_show_ = in_chapter->special_tile_auto_show();
    special_tile_x2_auto_show_ = in_chapter->special_tile_x2_auto_show();
    return true;
}

}  // namespace stages::game::tile::util
