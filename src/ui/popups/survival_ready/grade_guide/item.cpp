/*
 * Builds one league's row of the guide: background, badge with name, and the percentage text.
 * Everything is set in the constructor from the league number, and there is no refresh, so a
 * changed ratio would need a new row. clear() releases the parts.
 */
#include "ui/popups/survival_ready/grade_guide/item.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::grade_guide {

namespace {
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
// Used when there is no background picture, so that the percentage still gets a usable field: 560
// - 180 - 20 = 360 wide and 84 high.
constexpr double DEFAULT_WIDTH = 560;
constexpr double DEFAULT_HEIGHT = 84;
constexpr double BADGE_X = 20;
// The badge with its name is a little taller than the row.
constexpr double BADGE_Y = -2;
constexpr double PERCENT_X = 180;
constexpr std::uint32_t PERCENT_COLOR = 0xE8436B;
}  // namespace

item::item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_league) {
    img_bg_ = util::init_img_using_texture(nullptr, in_texture);
    if (img_bg_) {
        img_bg_->set_scale(BG_SCALE);
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : DEFAULT_WIDTH;
    const double height = img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT;
    badge_ = std::make_shared<league_badge>(in_league);
    badge_->set_position(BADGE_X, BADGE_Y);
    add_child(badge_);
    // Starts at y 0 and takes the full row height, so vertical centring puts the number on the
    // row's middle line. The right end keeps the same margin as the badge has on the left.
    txt_percent_ = util::init_text(nullptr, PERCENT_X, 0, width - PERCENT_X - BADGE_X, height, PERCENT_SIZE,
                                   PERCENT_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                   rt::h_align::center, rt::v_align::center);
    // The number is the league's own ratio from the league table, not the player's percentage,
    // though it uses the same wording as the player's plate.
    txt_percent_->set_text(logic::lang::lang_format::fill(
        logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_RANK_PERCENT),
        {std::to_string(logic::survival::league::league_info_manager::getInstance().get_allocation_ratio(in_league))}));
    add_child(txt_percent_);
    set_touchable(false);
}

void item::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    // The badge drops its own children before the row lets go of it.
    if (badge_) badge_->clear();
    badge_ = util::clear_sprite(badge_);
    txt_percent_ = util::clear_text(txt_percent_);
}

}  // namespace ui::popups::survival_ready::grade_guide
