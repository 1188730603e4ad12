/*
 * Builds a clickable picture and lays a title, an icon and a reward amount over it. These are
 * added as siblings of the button, so the scale set on the button does not reach them. A click
 * goes through the stored callback, which clear() empties before it takes the children off.
 */
#include "ui/popups/overtake/btn_share.h"

#include <initializer_list>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::overtake {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr double LIP = 12;
constexpr unsigned TITLE_SIZE = 30, REWARD_SIZE = 26;
}  // namespace

btn_share::btn_share(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click)
    : on_click_(std::move(in_on_click)) {
    btn_ = util::init_btn_using_texture(
        nullptr, in_texture, nullptr,
        [this](rt::event&) {
            if (on_click_) on_click_();
        },
        0, 0, true);
    // Without the button neither texts nor icon are made, so reward_text() gives null and clear()
    // has little to release.
    if (!btn_) return;
    add_child(btn_);
    // The half-size type-6 art is drawn doubled; the texts and the coin
    // share its face, above the raised lip, and stay unscaled.
    util::set_big_scale(btn_.get());
    // The face is split 60 to 40. With w at 300 the title takes 0 to 180, the icon starts at 180,
    // and the reward text starts at 217 and is 83 wide.
    const double w = btn_->width(), h = btn_->height() - LIP;
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    txt_title_ = util::init_text(nullptr, 0, 0, w * 0.6, h, TITLE_SIZE, TEXT_COLOR, font, rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_BOAST));
    img_gold_ = util::init_img_using_texture(nullptr, util::common_texture("gold"), w * 0.6, (h - ICON_SIZE) / 2);
    if (img_gold_) {
        img_gold_->set_width(ICON_SIZE);
        img_gold_->set_height(ICON_SIZE);
    }
    txt_reward_ = util::init_text(nullptr, w * 0.6 + ICON_SIZE, 0, w * 0.4 - ICON_SIZE, h, REWARD_SIZE, TEXT_COLOR, font,
                                  rt::h_align::left, rt::v_align::center);
    // Added after the button so that they are drawn over it; the icon is null when its texture is
    // missing.
    for (const std::shared_ptr<rt::display_object>& part :
         std::initializer_list<std::shared_ptr<rt::display_object>>{txt_title_, img_gold_, txt_reward_})
        if (part) add_child(part);
    if (const auto* reward = logic::reward::action_reward::action_reward_data_manager::getInstance().get_data(ACTION_BOAST))
        txt_reward_->set_text("+" + std::to_string(reward->reward_count()));
}

void btn_share::clear() {
    on_click_ = nullptr;
    remove_children();
    btn_ = nullptr;
    txt_title_ = txt_reward_ = nullptr;
    img_gold_ = nullptr;
}

}  // namespace ui::popups::overtake
