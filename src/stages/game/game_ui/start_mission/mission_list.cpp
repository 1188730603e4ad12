/*
 * Keeps the row of mission icons and lays it out anew after each addition. The public setters all
 * go through add(), which reports whether an icon really appeared, so the caller can choose its
 * text by the number shown. clear_items() empties the list for the next run, while clear() closes
 * it for good.
 */
#include "stages/game/game_ui/start_mission/mission_list.h"

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"

namespace stages::game::game_ui::start_mission {

namespace {
using common_lib::image::image_manager;
}

// A dropped list or a missing picture adds nothing and returns false.
bool mission_list::add(const std::string& in_atlas, const std::string& in_picture, std::uint32_t in_count) {
    if (dropped_) return false;
    auto texture = image_manager::getInstance().get_texture_from_atlas(in_atlas, in_picture);
    if (!texture) return false;
    auto item = std::make_shared<mission_item>(texture, in_count);
    add_child(item);
    data_.push_back(item);
    // The whole row is laid out again because a second icon shrinks the first and brings out its
    // count.
    layout();
    return true;
}

std::uint32_t mission_list::set_info(const condition_table* in_table, std::uint32_t in_make_count) {
    if (!in_table) return in_make_count;
    for (const auto& [tile, need] : *in_table) {
        // Counts are whole numbers; a fraction is cut off.
        const auto count = need > 0 ? static_cast<std::uint32_t>(need) : 0u;
        if (0 == count) continue;
        const std::string picture =
            logic::tile::tile_info_manager::getInstance().get_normal_img_path(logic::tile::to_tile_index(tile));
        // Only icons that were added raise the number: starting from 1 with two targets, one of
        // them without a picture, gives 2.
        if (add(image_manager::TEXTURE_ATLAS_INGAME, picture, count)) ++in_make_count;
    }
    return in_make_count;
}

bool mission_list::set_distance_mission() { return add(image_manager::TEXTURE_ATLAS_COMMON, "etc/icon_distance", 0); }
bool mission_list::set_score_mission() { return add(image_manager::TEXTURE_ATLAS_INGAME, "gauge/target/star", 0); }
bool mission_list::set_chase_mission() { return add(image_manager::TEXTURE_ATLAS_INGAME, "zizi", 0); }

void mission_list::layout() {
    const auto count = static_cast<double>(data_.size());
    const bool single = data_.size() == 1;
    const double size = single ? LARGE : SMALL;
    // Centres the row. One icon starts at (540 - 96) / 2 = 222; three take 3 * 64 + 2 * 16 = 224
    // and start at 158, 238 and 318.
    double x = (WIDTH - (count * size + (count - 1) * GAP)) / 2;
    for (const auto& item : data_) {
        // Small icons move down by 16, so their middle is level with that of a large one.
        item->set_info(!single, x, single ? 0 : (LARGE - SMALL) / 2, size, size);
        x += size + GAP;
    }
}

bool mission_list::clear_items() {
    // Each item detaches itself from this container but not from data_, so the loop stays valid
    // and the items stay alive until the vector is emptied.
    for (const auto& item : data_) item->clear();
    data_.clear();
    return true;
}

bool mission_list::clear() {
    if (dropped_) return false;
    clear_items();
    // From here on add() refuses new icons and a second clear() returns false.
    dropped_ = true;
    return true;
}

}  // namespace stages::game::game_ui::start_mission
