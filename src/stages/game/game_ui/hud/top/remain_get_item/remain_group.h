#pragma once
// The mission targets of the top bar: at most one score target, at most
// one chase target and the tile targets in the order they were added. The
// board asks it where a tile's target stands, so a collected tile flies there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

class remain_score;
class remain_chase;
class remain_get_item;

class remain_group : public rt::container {
public:
    static constexpr double NORMAL_SPACING = 130;
    static constexpr double MANY_SPACING = 100;
    static constexpr int MANY_TARGETS = 2;

    remain_group();
    ~remain_group() override;

    void reset();
    void clear();
    bool push_score_data(std::uint32_t in_target_score);
    bool push_chase_data();
    // One target per tile with a whole count above 0, in the map's order;
    // the start count plus the number added.
    std::uint32_t push_get_item_data(const std::map<std::uint32_t, double>* in_requirements,
                                     std::uint32_t in_start_count);
    bool add_tile_count(std::uint32_t in_tile_index, std::uint32_t in_added);
    std::optional<logic::util::position> get_remain_get_item_pos(std::uint32_t in_tile_index) const;
    bool refresh_score(std::uint32_t in_total_score);
    bool refresh_chase(std::int32_t in_dist);
    bool set_chase_success();
    bool refresh_pos(std::int32_t in_target_count);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    const remain_score* score() const { return score_.get(); }
    const remain_chase* chase() const { return chase_.get(); }
    const std::vector<std::shared_ptr<remain_get_item>>& get_items() const { return get_items_; }

private:
    remain_get_item* find(std::uint32_t in_tile_index) const;

    std::shared_ptr<remain_score> score_;
    std::shared_ptr<remain_chase> chase_;
    std::vector<std::shared_ptr<remain_get_item>> get_items_;
};

}  // namespace stages::game::game_ui::hud::top::remain_get_item
