/*
 * Builds and tears down a panel that names the reward for adding a friend and offers a button to
 * do so. Callers go through create, which makes the layer and has build lay out the frame, texts,
 * gold picture and button at fixed coordinates. The button's tap plays a sound and asks the popup
 * manager for POPUP_FRIEND_ADD, using nothing from the layer itself. clear hands the parts to the
 * matching util helpers and stores what they return.
 */
#include "ui/popups/friend_request/layer_add_friend.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/friend_request/panel_text.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_request {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

constexpr double TITLE_Y = 18, REWARD_Y = 66, DESC_Y = 110, BUTTON_Y = 172;
constexpr double REWARD_HEIGHT = 40, REWARD_SIZE = 24;
constexpr double REWARD_TEXT_WIDTH = 220, REWARD_GAP = 8, COUNT_WIDTH = 70;
constexpr std::uint32_t REWARD_COLOR = 0x6B4226;
constexpr std::uint32_t COUNT_COLOR = 0xD2552E;
}  // namespace

std::shared_ptr<layer_add_friend> layer_add_friend::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto layer = std::make_shared<layer_add_friend>();
    // build takes a shared pointer to the layer itself, so a shared_ptr must already own the layer
    // when it runs; a constructor would be too early.
    layer->build(in_atlas);
    return layer;
}

void layer_add_friend::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    const auto me_ptr = self<rt::container>();
    img_frame_ = util::init_scale9_img_type3(me_ptr, 0, 0, WIDTH, HEIGHT);
    txt_title_ = panel_text::title(me_ptr, TITLE_Y, WIDTH, text_of(lang_enum::TXT_FRIEND_ADD));
    // The reward line is centred as a whole: text, gold, count.
    const double line_width = REWARD_TEXT_WIDTH + REWARD_GAP + GOLD_SIZE + REWARD_GAP + COUNT_WIDTH;
    // The line is 220 + 8 + 37 + 8 + 70 = 343 wide, so it runs from (540 - 343) / 2 = 98.5 to
    // 441.5, with equal margins.
    const double left = (WIDTH - line_width) / 2;
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    // Right-aligned, so the text ends next to the gold however short it is in the current
    // language.
    txt_reward_ = util::init_text(me_ptr, left, REWARD_Y, REWARD_TEXT_WIDTH, REWARD_HEIGHT, REWARD_SIZE, REWARD_COLOR,
                                  font, rt::h_align::right, rt::v_align::center);
    txt_reward_->set_text(text_of(lang_enum::TXT_FRIEND_ADD_REWARD));
    const double gold_x = left + REWARD_TEXT_WIDTH + REWARD_GAP;
    // The gold is lower than the 40-high line, so it moves down by half the difference: 66 + (40 -
    // 37) / 2 = 67.5.
    img_gold_ = util::init_img_using_texture(me_ptr, util::common_texture("gold"), gold_x,
                                             REWARD_Y + (REWARD_HEIGHT - GOLD_SIZE) / 2);
    // The count is placed by GOLD_SIZE and not by the image, so the line keeps its layout without
    // the picture.
    if (img_gold_) {
        img_gold_->set_width(GOLD_SIZE);
        img_gold_->set_height(GOLD_SIZE);
    }
    txt_reward_count_ = util::init_text(me_ptr, gold_x + GOLD_SIZE + REWARD_GAP, REWARD_Y, COUNT_WIDTH, REWARD_HEIGHT,
                                        REWARD_SIZE, COUNT_COLOR, font, rt::h_align::left, rt::v_align::center);
    txt_reward_count_->set_text(REWARD);
    txt_desc_ = panel_text::desc(me_ptr, DESC_Y, WIDTH, text_of(lang_enum::TXT_FRIEND_ADD_DESC));
    btn_add_friend_ = panel_text::button(me_ptr, in_atlas, "btn_add_friend", BUTTON_Y, WIDTH,
                                         text_of(lang_enum::TXT_FRIEND_ADD), [] {
                                             sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                                             ui::popup::gpu::popup_manager::getInstance().show(
                                                 ui::popup::gpu::popup_enums::POPUP_FRIEND_ADD);
                                         });
}

void layer_add_friend::clear() {
    img_frame_ = util::clear_scale9_img(img_frame_, false);
    // The loop runs over the members' addresses, so each assignment replaces the member itself,
    // not a copy.
    for (auto* field : {&txt_title_, &txt_reward_, &txt_reward_count_, &txt_desc_}) *field = util::clear_text(*field);
    img_gold_ = util::clear_img(img_gold_, false);
    btn_add_friend_ = util::clear_text_btn(btn_add_friend_);
}

}  // namespace ui::popups::friend_request
