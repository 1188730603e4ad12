/*
 * Builds one row from a league id by looking up the league's record and handing its prizes to the
 * parts. The badge, the cells and the common line are made even without a record, so the accessors
 * have parts to return. The background alone may be missing, when no texture is given.
 */
#include "ui/popups/survival_ready/reward/item.h"

#include "logic/survival/league/league_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::reward {

namespace {
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
constexpr double BADGE_Y = 2;
// The cells take the row's upper half, the common line its lower half.
constexpr double CELL_Y = 6;
constexpr double COMMON_X = 150;
constexpr double COMMON_Y = 48;
}  // namespace

item::item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_league) : league_(in_league) {
    img_bg_ = util::init_img_using_texture(nullptr, in_texture);
    if (img_bg_) {
        img_bg_->set_scale(BG_SCALE);
        add_child(img_bg_);
    }
    const auto* data = logic::survival::league::league_info_manager::getInstance().get_data(in_league);
    // Without the league's record the row stays empty.
    badge_ = std::make_shared<league_badge>(data ? in_league : 0);
    badge_->set_y(BADGE_Y);
    add_child(badge_);
    for (std::size_t range = 0; range < top::RANGES; ++range) {
        auto cell = std::make_shared<item_reward_part>();
        // Cells use the header's column sizes, so each stands under its head: range 2 lands at 120
        // + 2 * 73 = 266.
        cell->set_position(top::LEAGUE_COLUMN + static_cast<double>(range) * top::RANGE_COLUMN, CELL_Y);
        // The test of data comes first because get_reward() is called through it.
        if (!data || !cell->set_info(data->get_reward(static_cast<std::uint32_t>(range)))) cell->hide();
        add_child(cell);
        cells_[range] = std::move(cell);
    }
    common_ = std::make_shared<item_reward_common>();
    common_->set_position(COMMON_X, COMMON_Y);
    if (data) common_->set_info(&data->common_reward());
    add_child(common_);
    set_touchable(false);
}

// Each part empties itself before the row lets go of it; the null checks let parts that are absent
// pass.
void item::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    if (badge_) badge_->clear();
    badge_ = util::clear_sprite(badge_);
    for (auto& cell : cells_) {
        if (cell) cell->clear();
        cell = util::clear_sprite(cell);
    }
    if (common_) common_->clear();
    common_ = util::clear_sprite(common_);
}

}  // namespace ui::popups::survival_ready::reward
