/*
 * Builds the row of mission targets and passes progress on to them. The push calls create targets;
 * add_tile_count and the score and chase refreshes forward to the matching one and give false
 * where there is none. A push sets no x on its target, so refresh_pos has to follow the last push
 * to space the row.
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"

#include <cmath>

#include "stages/game/game_ui/hud/top/remain_get_item/remain_chase.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_get_item.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_score.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

remain_group::remain_group() { set_touchable(false); }

remain_group::~remain_group() = default;

void remain_group::reset() {
    // clear() runs while the pointers still stand: a score target takes its tweens off the juggler
    // there and lets go of its pictures.
    if (score_) score_->clear();
    if (chase_) chase_->clear();
    for (const auto& each : get_items_) each->clear();
    score_.reset();
    chase_.reset();
    get_items_.clear();
    remove_children(true);
}

void remain_group::clear() { reset(); }

bool remain_group::push_score_data(std::uint32_t in_target_score) {
    if (score_) {
        score_->clear();
        remove_child(score_.get(), true);
    }
    score_ = std::make_shared<remain_score>(in_target_score);
    // Index 0 puts the score ahead of a chase target pushed earlier, which moves up to 1.
    add_child_at(score_, 0);
    return true;
}

bool remain_group::push_chase_data() {
    if (chase_) {
        chase_->clear();
        remove_child(chase_.get(), true);
    }
    chase_ = std::make_shared<remain_chase>();
    add_child_at(chase_, score_ ? 1 : 0);
    return true;
}

std::uint32_t remain_group::push_get_item_data(const std::map<std::uint32_t, double>* in_requirements,
                                               std::uint32_t in_start_count) {
    if (!in_requirements) return in_start_count;
    std::uint32_t count = in_start_count;
    for (const auto& [index, required] : *in_requirements) {
        const double whole = std::floor(required);
        // Written as a negation so that NaN is skipped too. 0.9 floors to 0 and is skipped; 2.7
        // gives a target of 2.
        if (!(whole >= 1)) continue;
        auto target =
            std::make_shared<remain_get_item>(logic::tile::to_tile_index(index), static_cast<std::uint32_t>(whole));
        get_items_.push_back(target);
        add_child(target);
        ++count;
    }
    return count;
}

// The first match wins if a tile was pushed twice. The pointer is borrowed and lasts until reset()
// empties the list.
remain_get_item* remain_group::find(std::uint32_t in_tile_index) const {
    for (const auto& each : get_items_)
        if (logic::tile::to_number(each->tile_index()) == in_tile_index) return each.get();
    return nullptr;
}

bool remain_group::add_tile_count(std::uint32_t in_tile_index, std::uint32_t in_added) {
    remain_get_item* target = find(in_tile_index);
    return target && target->add_tile_count(in_added);
}

std::optional<logic::util::position> remain_group::get_remain_get_item_pos(std::uint32_t in_tile_index) const {
    const remain_get_item* target = find(in_tile_index);
    if (!target) return std::nullopt;
    // The place is in the group's own coordinates, not the stage's.
    return logic::util::position(target->x(), target->y());
}

bool remain_group::refresh_score(std::uint32_t in_total_score) {
    return score_ && score_->set_current_score(in_total_score);
}

bool remain_group::refresh_chase(std::int32_t in_dist) { return chase_ && chase_->set_dist(in_dist); }

bool remain_group::set_chase_success() { return chase_ && chase_->set_success(); }

bool remain_group::refresh_pos(std::int32_t in_target_count) {
    // The count comes from the caller and is not checked against the targets held here. With 3,
    // the row is compact and stands at x 0, 100, 200; with 2 it stands at 0 and 130. A missing
    // score or chase leaves no gap.
    const bool is_many = MANY_TARGETS < in_target_count;
    const double spacing = is_many ? MANY_SPACING : NORMAL_SPACING;
    double x = 0;
    if (score_) {
        score_->set_x(x);
        x += spacing;
    }
    if (chase_) {
        chase_->set_x(x);
        x += spacing;
    }
    for (const auto& each : get_items_) {
        if (is_many) each->set_pos_many();
        else each->set_pos_normal();
        each->set_x(x);
        x += spacing;
    }
    return true;
}

}  // namespace stages::game::game_ui::hud::top::remain_get_item
