/*
 * Keeps the backgrounds made so far in bg_vec_ and scrolls the current one. change finds or makes
 * the wanted background but does not switch until its picture is ready; complete_load passes the
 * end of a load on to the owner, and the switch itself takes another call of change. The old
 * background then fades out as prev_bg_ before swap_in shows the new one, and it stays in the list
 * until reset, clear_prev_bg or clear destroys it.
 */
#include "stages/game/bg/bg_list.h"

#include <algorithm>

#include "logic/enums.h"
#include "logic/stage_data/stage_data_manager.h"
#include "stages/game/bg/bg.h"
#include "stages/game/istage_field.h"
#include "ui/util/util.h"

namespace stages::game::bg {

bg_list::bg_list(istage_field* in_owner) : owner_(in_owner) {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        ui::util::util::set_origin_scale3(this);
    });
}

bg_list::~bg_list() = default;

std::shared_ptr<bg> bg_list::find_or_make(std::int32_t in_world_level, std::int32_t in_survival_level,
                                          std::int32_t in_stage_index) {
    const auto& stages = logic::stage_data::stage_data_manager::getInstance();
    for (const auto& each : bg_vec_) {
        if (each->world_level() != in_world_level || each->survival_level() != in_survival_level) continue;
        // Outside world 6 the stage index plays no part, so stages with the same world and
        // survival level share a background. In world 6 a boss stage matches only a background
        // made for that very index, while its ordinary stages share one.
        if (6 != in_world_level) return each;
        // World 6 shows another picture on its boss stage.
        if (stages.is_boss_stage(in_stage_index) ? each->stage_index() == in_stage_index
                                                 : !stages.is_boss_stage(each->stage_index()))
            return each;
    }
    auto made = std::make_shared<bg>(this, in_world_level, in_survival_level, in_stage_index);
    add_child(made);
    bg_vec_.push_back(made);
    return made;
}

bool bg_list::change(std::int32_t in_world_level, std::int32_t in_survival_level, std::int32_t in_stage_index) {
    if (-1 == in_world_level) return false;
    auto found = find_or_make(in_world_level, in_survival_level, in_stage_index);
    if (found == current_bg_) return true;
    // Leaving before current_bg_ changes keeps the old picture in place and scrolling while the
    // new one loads.
    if (!found->get_img_vec()) return false;
    prev_bg_ = current_bg_;
    current_bg_ = found;
    if (!prev_bg_) {
        swap_in();
        return true;
    }
    // The old picture stands still while it fades; the new one comes in after.
    prev_bg_->hide_tween([this, watch = life_.watch()] {
        if (watch) swap_in();
    });
    return true;
}

void bg_list::swap_in() {
    if (!current_bg_ || !current_bg_->get_img_vec()) return;
    current_bg_->show_tween();
    current_bg_->set_y(logic::enums::HEIGHT - current_bg_->img_height());
    current_bg_->reset_pos();
}

bool bg_list::reset(double in_intro_height) {
    if (!current_bg_) return false;
    set_y(0);
    const double height = 0 == in_intro_height ? current_bg_->img_height() : in_intro_height;
    current_bg_->set_y(logic::enums::HEIGHT - height);
    current_bg_->reset_pos();
    clear_prev_bg();
    return true;
}

bool bg_list::move(double in_distance) {
    if (!current_bg_) return false;
    current_bg_->set_y(current_bg_->y() + in_distance);
    // The copies are equal, so the jump back is invisible.
    if (current_bg_->y() >= logic::enums::HEIGHT) {
        current_bg_->set_y(logic::enums::HEIGHT - current_bg_->img_height());
        current_bg_->reset_pos();
    }
    return true;
}

void bg_list::destroy(const std::shared_ptr<bg>& in_bg) {
    bg_vec_.erase(std::remove(bg_vec_.begin(), bg_vec_.end(), in_bg), bg_vec_.end());
    in_bg->clear();
    in_bg->remove_from_parent();
}

bool bg_list::clear_prev_bg() {
    if (!prev_bg_) return false;
    // The local pointer keeps the background alive while destroy takes it out of bg_vec_, and
    // prev_bg_ is already empty by then.
    auto leaving = std::move(prev_bg_);
    prev_bg_.reset();
    destroy(leaving);
    return true;
}

bool bg_list::complete_load(std::int32_t in_world_level, std::int32_t in_survival_level) {
    if (owner_) owner_->complete_load_bg(in_world_level, in_survival_level);
    return true;
}

bool bg_list::clear() {
    // Ended first, so that a fade finishing later does not call swap_in on the emptied list.
    life_.end();
    // destroy erases from bg_vec_, which would invalidate a loop running over the member itself;
    // hence the copy.
    const auto all = bg_vec_;
    for (const auto& each : all) destroy(each);
    bg_vec_.clear();
    current_bg_.reset();
    prev_bg_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::bg
