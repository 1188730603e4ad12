/*
 * Shows one daily goal. set_info stores the table row, makes sure the shared views exist and
 * draws; refresh writes the texts and chooses gauge, button or mark from the goal's state. Unlike
 * a levelled achievement, a goal has a single detail, so there is no level to pick. A take goes to
 * the daily progress manager by index.
 */
#include "ui/popups/achievement/item_daily.h"

#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"

namespace ui::popups::achievement {

bool item_daily::set_info(const rt::payload& in_info) {
    if (rt::payload::kind::object != in_info.type()) return false;
    const auto given = in_info.as_object<record>();
    if (!given || !given->data) return false;
    data_ = given->data;
    init();
    // The list attaches a row without drawing it: it is drawn here.
    refresh();
    return true;
}

bool item_daily::refresh() {
    // During a fling nothing is drawn and false is returned; the new data_ is already stored, so a
    // later refresh draws the right goal.
    if (!layer_ || !data_ || is_flinging()) return false;
    const auto* detail = data_->detail_data();
    if (!detail) return false;
    using logic::achievement_daily::achievement_daily_enum;
    fill(data_->name(),
         logic::achievement_daily::achievement_daily_manager::str_condition(detail->condition_index(),
                                                                          detail->condition_value()),
         detail->reward_vec());
    const auto* info = logic::achievement_daily::achievement_daily_info_manager::getInstance().get_info(data_->index());
    const auto target = static_cast<std::int64_t>(detail->condition_value());
    // Complete means reached but not yet taken, hence the button; the mark comes only after the
    // take.
    if (info && achievement_daily_enum::STATE_COMPLETE == info->state()) {
        show_place(place::take);
    } else if (info && achievement_daily_enum::STATE_DID_TAKE_REWARD == info->state()) {
        show_place(place::complete);
    } else {
        // Covers a goal without progress as well as one in any other state: with a target of 5 and
        // no info the gauge reads 0/5.
        gauge_->set_info(info ? info->current_value() : 0, target);
        show_place(place::gauge);
    }
    return true;
}

// The other parts keep their last look until the next full refresh, where fill shows the name
// again.
bool item_daily::reset() {
    if (txt_name_) txt_name_->set_visible(false);
    return true;
}

void item_daily::on_take() {
    if (data_) logic::achievement_daily::achievement_daily_info_manager::getInstance().take_reward(data_->index());
}

bool item_daily::clear() {
    data_ = nullptr;
    return item_abstract::clear();
}

}  // namespace ui::popups::achievement
