#pragma once
// The row of mission icons: the stage's tile goals and the fixed icons of
// the distance, score and chase missions, laid out again after every icon
// added (one big icon with its count beside it, or two or three smaller
// ones with their counts above).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "ui/popups/start_info/mission/mission_item.h"

namespace ui::popups::start_info::mission {

class mission_list : public rt::container {
public:
    static constexpr const char* ICON_DISTANCE = "icon_distance";
    static constexpr const char* ICON_SCORE = "star";
    static constexpr const char* ICON_CHASE = "zizi";

    // One icon per goal with a count above 0, in ascending tile index;
    // gives in_make_count plus the icons added.
    std::uint32_t set_info(const std::map<std::uint32_t, std::uint32_t>& in_goals, double in_reduce_percent,
                           std::uint32_t in_make_count);
    bool set_distance_mission();
    bool set_score_mission();
    bool set_chase_mission();
    bool clear_items();
    bool clear();

    const std::vector<std::shared_ptr<mission_item>>& items() const { return data_; }
    // The picture of an overview icon under the resource root.
    static std::string overview_path(const std::string& in_name);

private:
    bool add_fixed(const char* in_name);
    void add(std::shared_ptr<mission_item> in_item);
    void layout();

    std::vector<std::shared_ptr<mission_item>> data_;
};

}  // namespace ui::popups::start_info::mission
