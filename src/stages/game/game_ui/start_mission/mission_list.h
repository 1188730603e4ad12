#pragma once
// The icons of the start-mission panel in the order they were added: one
// icon alone is drawn large without its count (the line states it), two or
// more smaller in a row, each with its count.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "stages/game/game_ui/start_mission/mission_item.h"

namespace stages::game::game_ui::start_mission {

class mission_list : public rt::container {
public:
    using condition_table = std::map<std::uint32_t, double>;
    static constexpr double WIDTH = 540;
    static constexpr double LARGE = 96;
    static constexpr double SMALL = 64;
    static constexpr double GAP = 16;

    mission_list() { set_touchable(false); }

    // One item per entry with a count other than 0, in ascending tile
    // order; the make count plus the items added. No table: unchanged.
    std::uint32_t set_info(const condition_table* in_table, std::uint32_t in_make_count);
    bool set_distance_mission();
    bool set_score_mission();
    bool set_chase_mission();
    bool clear_items();
    // False when dropped already.
    bool clear();

    const std::vector<std::shared_ptr<mission_item>>& data() const { return data_; }

private:
    bool add(const std::string& in_atlas, const std::string& in_picture, std::uint32_t in_count);
    void layout();

    std::vector<std::shared_ptr<mission_item>> data_;
    bool dropped_ = false;
};

}  // namespace stages::game::game_ui::start_mission
