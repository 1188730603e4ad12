/*
 * Fills and arranges the mission row. Tile goals and fixed missions both become mission_item
 * objects that go through add, which puts each one in the display tree and in data_ and then lays
 * out the whole row again. The layout depends on the size of data_ alone, so a later icon moves
 * and resizes the earlier ones.
 */
#include "ui/popups/start_info/mission/mission_list.h"

#include "conf.h"
#include "logic/enums.h"
#include "logic/tile/tile_info_manager.h"

namespace ui::popups::start_info::mission {

namespace {

struct row_layout {
    unsigned txt_pos;
    double x, y, step;
    double icon_x, icon_y, icon_size;
};

// By the number of icons in the row: 1, 2, 3 or more.
constexpr row_layout ONE{mission_item::TXT_POS_RIGHT, 92, 8, 0, 0, 0, 125};
constexpr row_layout TWO{mission_item::TXT_POS_TOP, 28, 0, 152, 0, 35, 107};
constexpr row_layout MANY{mission_item::TXT_POS_TOP, 5, 4, 102, 0, 35, 97};

}  // namespace

std::string mission_list::overview_path(const std::string& in_name) {
    return conf::cdnurl() + logic::enums::IMG_BASE_PATH + "overview_img/" + in_name + ".png";
}

// The count is a running total: with 1 passed in and goals of 5, 0 and 3, two icons are added and
// 3 comes back.
std::uint32_t mission_list::set_info(const std::map<std::uint32_t, std::uint32_t>& in_goals, double in_reduce_percent,
                                     std::uint32_t in_make_count) {
    std::uint32_t added = 0;
    for (const auto& [tile, count] : in_goals) {
        if (0 == count) continue;
        const std::string path =
            logic::tile::tile_info_manager::getInstance().get_normal_img_full_path(logic::tile::to_tile_index(tile));
        add(std::make_shared<mission_item>(path, count, in_reduce_percent));
        ++added;
    }
    return in_make_count + added;
}

bool mission_list::set_distance_mission() { return add_fixed(ICON_DISTANCE); }
bool mission_list::set_score_mission() { return add_fixed(ICON_SCORE); }
bool mission_list::set_chase_mission() { return add_fixed(ICON_CHASE); }

bool mission_list::add_fixed(const char* in_name) {
    add(std::make_shared<mission_item>(overview_path(in_name), 0, 0));
    return true;
}

void mission_list::add(std::shared_ptr<mission_item> in_item) {
    // add_child comes first because the push below moves in_item away and leaves it null.
    add_child(in_item);
    data_.push_back(std::move(in_item));
    layout();
}

void mission_list::layout() {
    const row_layout& l = 1 == data_.size() ? ONE : 2 == data_.size() ? TWO : MANY;
    for (std::size_t i = 0; i < data_.size(); ++i) {
        // Three icons stand at x 5, 107 and 209: the start of 5 plus 102 for each place.
        data_[i]->set_position(l.x + l.step * static_cast<double>(i), l.y);
        data_[i]->set_info(l.txt_pos, l.icon_x, l.icon_y, l.icon_size, l.icon_size);
    }
}

bool mission_list::clear_items() {
    for (auto& item : data_) item->clear();
    data_.clear();
    return true;
}

bool mission_list::clear() { return clear_items(); }

}  // namespace ui::popups::start_info::mission
