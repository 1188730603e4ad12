/*
 * Draws the reward panel of a level-up: a heading over two columns, ruby and gold, each an icon
 * with a count. The constructor fixes the layout and leaves the counts empty; set_info() reads
 * them from the action-reward table and can be called again to refresh them. A missing picture or
 * table row leaves its own spot blank and does not stop the rest.
 */
#include "ui/popups/levelup/reward.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/action_reward/action_reward_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::levelup {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
constexpr double TITLE_Y = 10;
constexpr double TITLE_HEIGHT = 34;
constexpr double ROW_Y = 56;
// The room kept for an icon and the height of its count; the icon picture itself is drawn at its
// own size and not scaled to this.
constexpr double ICON_SIZE = 48;
constexpr double COUNT_WIDTH = 96;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t COUNT_COLOR = 0x4A2C1A;
}  // namespace

reward::reward(const std::shared_ptr<rt::texture>& in_bg) {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    if (in_bg) {
        img_bg_ = util::init_img_using_texture(nullptr, in_bg);
        add_child(img_bg_);
    }
    // The layout is worked out from the background's width, so a panel without one needs a width
    // of its own.
    const double width = img_bg_ ? img_bg_->width() : 300;
    txt_title_ = util::init_text(nullptr, 0, TITLE_Y, width, TITLE_HEIGHT, 26, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_REWARD));
    add_child(txt_title_);
    // Two columns, each an icon and its count, side by side in the middle.
    const double column = ICON_SIZE + 6 + COUNT_WIDTH;
    // Halves what two columns and the gap of 16 leave over. A column is 48 + 6 + 96 = 150, so a
    // panel 340 wide gives (340 - 300 - 16) / 2 = 12: ruby starts at 12, gold at 12 + 150 + 16 =
    // 178, and gold ends at 328, again 12 from the edge.
    const double left = (width - 2 * column - 16) / 2;
    // Fills the two members passed by reference. If the atlas lacks the picture, the image stays
    // null but the count is still made in its usual place, so the columns do not shift.
    auto row = [&](const char* in_picture, double in_x, std::shared_ptr<rt::image>& out_img,
                   std::shared_ptr<rt::text_field>& out_txt) {
        if (auto texture = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON,
                                                                              in_picture)) {
            out_img = std::make_shared<rt::image>(texture);
            out_img->set_touchable(false);
            out_img->set_position(in_x, ROW_Y);
            add_child(out_img);
        }
        out_txt = util::init_text(nullptr, in_x + ICON_SIZE + 6, ROW_Y, COUNT_WIDTH, ICON_SIZE, 30, COUNT_COLOR,
                                  fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
        add_child(out_txt);
    };
    row("ruby", left, img_ruby_, txt_ruby_);
    row("gold", left + column + 16, img_gold_, txt_gold_);
}

// What the action-reward table sets for one level-up, grouped by thousands.
bool reward::set_info() {
    using logic::reward::action_reward::action_reward_enum;
    auto& actions = logic::reward::action_reward::action_reward_data_manager::getInstance();
    auto count_of = [&actions](std::uint32_t in_action) {
        const auto* row = actions.get_data(in_action);
        // An action without a row gives an empty text, not a zero.
        return row ? logic::game::UserCurrency::thousandsSeperate(row->reward_count()) : std::string();
    };
    if (txt_ruby_) txt_ruby_->set_text(count_of(action_reward_enum::TYPE_LEVEL_UP_RUBY));
    if (txt_gold_) txt_gold_->set_text(count_of(action_reward_enum::TYPE_LEVEL_UP_GOLD));
    return true;
}

bool reward::clear() {
    // The pictures come from the popup's atlas and the common atlas, which this panel does not
    // own, so only the image objects are released here, as the popup does with its card.
    for (auto* img : {&img_bg_, &img_ruby_, &img_gold_}) *img = util::clear_img(*img, false);
    for (auto* txt : {&txt_title_, &txt_ruby_, &txt_gold_}) *txt = util::clear_text(*txt);
    return true;
}

}  // namespace ui::popups::levelup
