/*
 * Shows one levelled achievement. set_info stores the table row, builds the views on first use and
 * draws; refresh reads the progress afresh, picks the level to show and from it sets the texts,
 * the shared place and the stars. A take goes to the progress manager by the row's index.
 */
#include "ui/popups/achievement/item.h"

#include <cstddef>

#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"

namespace ui::popups::achievement {

namespace {
constexpr double STARS_X = 250, STARS_Y = 74;
}  // namespace

void item::init() {
    // The base has the same guard, but without this one a recycled row would get a second set of
    // stars.
    if (layer_) return;
    item_abstract::init();
    level_list_ = std::make_shared<level_list>();
    level_list_->set_position(STARS_X, STARS_Y);
    level_list_->set_touchable(false);
    layer_->add_child(level_list_);
}

bool item::set_info(const rt::payload& in_info) {
    if (rt::payload::kind::object != in_info.type()) return false;
    const auto given = in_info.as_object<record>();
    if (!given || !given->data) return false;
    data_ = given->data;
    init();
    // The list attaches a row without drawing it: it is drawn here.
    refresh();
    return true;
}

bool item::refresh() {
    if (!layer_ || !data_ || is_flinging()) return false;
    using logic::achievement::achievement_enum;
    const auto* info = logic::achievement::achievement_info_manager::getInstance().get_info(data_->index());
    const auto levels = static_cast<std::int32_t>(data_->detail_vec_length());
    std::int32_t shown = 0;
    // A level counts from 0, so it is both the index of the detail in hand and the number of stars
    // filled. With 5 levels, level 2 shows detail 2 and 2 stars. LEVEL_COMPLETE_ALL is a mark and
    // not an index, so the last detail, 4, is shown with all 5 stars.
    if (info) shown = achievement_enum::LEVEL_COMPLETE_ALL == info->level() ? levels - 1 : info->level();
    const auto* detail = data_->get_detail_data(shown);
    // Leaves before anything is drawn, so the row keeps what it showed.
    if (!detail) return false;
    fill(data_->name(),
         logic::achievement::achievement_manager::str_condition(detail->condition_index(), detail->condition_value()),
         detail->reward_vec());
    std::int32_t filled = 0;
    const auto target = static_cast<std::int64_t>(detail->condition_value());
    if (!info) {
        gauge_->set_info(0, target);
        show_place(place::gauge);
    } else if (achievement_enum::LEVEL_COMPLETE_ALL == info->level()) {
        filled = levels;
        show_place(place::complete);
    } else if (info->is_complete()) {
        filled = info->level();
        show_place(place::take);
    } else {
        filled = info->level();
        gauge_->set_info(static_cast<std::int64_t>(info->current_value()), target);
        show_place(place::gauge);
    }
    level_list_->refresh(atlas_, static_cast<std::size_t>(filled), static_cast<std::size_t>(levels));
    return true;
}

// Stars, rewards and panel are left as they are. The next full refresh shows the texts again
// through fill and the fitting mark through show_place. The null tests let this run before init.
bool item::reset() {
    for (const auto& hidden : {std::static_pointer_cast<rt::display_object>(txt_name_),
                               std::static_pointer_cast<rt::display_object>(txt_desc_),
                               std::static_pointer_cast<rt::display_object>(btn_take_),
                               std::static_pointer_cast<rt::display_object>(complete_),
                               std::static_pointer_cast<rt::display_object>(gauge_)})
        if (hidden) hidden->set_visible(false);
    return true;
}

void item::on_take() {
    if (data_) logic::achievement::achievement_info_manager::getInstance().take_reward(data_->index());
}

bool item::clear() {
    level_list_ = nullptr;
    // From here achievement_index gives -1 and on_take does nothing.
    data_ = nullptr;
    return item_abstract::clear();
}

}  // namespace ui::popups::achievement
