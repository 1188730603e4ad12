/*
 * Shows last season's result with its reward, offers one share of it and, on closing, requests the
 * previous league. show stores the record's fields, lets the base popup run, and then fill turns
 * them into the two texts; a record with league 0 is hidden again at once. Both onHide and
 * on_build_failed pass through close_steps, so the request goes out even when the popup could not
 * be built. Sharing hands the stored values to a share_scene started through share_.
 */
#include "ui/popups/survival_reward/survival_reward.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "runtime/core/loop.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_reward {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr double TEXT_MARGIN_X = 36;
constexpr double RESULT_Y = 92, RESULT_HEIGHT = 70;
constexpr double REWARD_Y = 166, REWARD_HEIGHT = 50;
constexpr double SHARE_GAP = 14;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr std::uint32_t REWARD_COLOR = 0xFFE27A;

// Negative types are taken as 0 before the cast, since -1 would otherwise become 4294967295.
std::string reward_name(std::int64_t in_type) {
    return logic::reward::reward_info_manager::getInstance().get_name(static_cast<std::uint32_t>(in_type < 0 ? 0 : in_type));
}
}  // namespace

survival_reward::survival_reward() : popup(true, true, 0.5) { set_removed_when_hidden(); }

survival_reward::~survival_reward() = default;

void survival_reward::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_reward::init_contents() {
    init_group();
    // Both handlers keep a weak reference, because the popup owns the buttons that own them.
    std::weak_ptr<survival_reward> me = self<survival_reward>();
    frame_ = survival_common::survival_frame::build(group_, atlas_, [me] {
        if (auto self = me.lock()) self->on_confirm();
    });
    set_back_button(frame_.confirm);
    img_bg_ = frame_.bg;
    const double width = frame_.width;
    btn_share_ = std::make_shared<levelup::share_btn>([me] {
        if (auto self = me.lock()) self->on_share();
    });
    // Centred below the frame: with a frame 400 high the button starts at 414.
    btn_share_->set_position((width - btn_share_->width()) / 2, frame_.height + SHARE_GAP);
    group_->add_child(btn_share_);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_result_ = gpu_util::init_text(group_, TEXT_MARGIN_X, RESULT_Y, width - 2 * TEXT_MARGIN_X, RESULT_HEIGHT, 26,
                                      TEXT_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_reward_ = gpu_util::init_text(group_, TEXT_MARGIN_X, REWARD_Y, width - 2 * TEXT_MARGIN_X, REWARD_HEIGHT, 26,
                                      REWARD_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    complete_init();
}

void survival_reward::keep_argument(const rt::payload& in_obj) {
    // A null argument leaves the stored record as it is, so a repeated show still has its values.
    if (in_obj.is_null()) return;
    prev_score_ = in_obj["prev_score"].as_int(0);
    prev_league_ = in_obj["prev_league"].as_int(0);
    prev_group_rank_ = in_obj["prev_group_rank"].as_int(0);
    reward1_type_ = in_obj["reward1_type"].as_int(0);
    reward1_count_ = in_obj["reward1_count"].as_int(0);
    reward2_type_ = in_obj["reward2_type"].as_int(0);
    reward2_count_ = in_obj["reward2_count"].as_int(0);
}

bool survival_reward::show(const rt::payload& in_obj) {
    // Kept before popup::show, as a false return there skips the rest and the record would be
    // lost.
    keep_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    fill();
    if (0 == prev_league_) {
        // No league last season: nothing to tell, the chain goes on.
        hide(false);
        return false;
    }
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void survival_reward::fill() {
    const std::string league =
        logic::survival::league::league_info_manager::getInstance().get_name(static_cast<std::uint32_t>(prev_league_));
    txt_result_->set_text(logic::lang::lang_format::fill(
        text_of(lang_enum::TXT_SURVIVAL_RESULT),
        {logic::game::UserCurrency::thousandsSeperate(static_cast<double>(prev_score_)), league,
         std::to_string(prev_group_rank_)}));
    // Two counts above 0 take the two-reward text; one alone takes the single text with whichever
    // reward it is. Counts 500 and 0 name the first reward, 0 and 2 the second, and 0 and 0 leave
    // the string empty, which hides the line.
    std::string reward;
    if (0 < reward1_count_ && 0 < reward2_count_)
        reward = logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD1),
                                                {std::to_string(reward1_count_), reward_name(reward1_type_),
                                                 std::to_string(reward2_count_), reward_name(reward2_type_)});
    else if (0 < reward1_count_)
        reward = logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD2),
                                                {std::to_string(reward1_count_), reward_name(reward1_type_)});
    else if (0 < reward2_count_)
        reward = logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD2),
                                                {std::to_string(reward2_count_), reward_name(reward2_type_)});
    txt_reward_->set_text(reward);
    txt_reward_->set_visible(!reward.empty());
}

void survival_reward::on_confirm() { close_by(frame_.confirm); }

// The button goes before the share starts, so a second tap cannot start another. The scene takes
// its numbers by value, so zeroing the fields in clear does not change a card already made.
void survival_reward::on_share() {
    // One share a popup.
    btn_share_->hide();
    press(nullptr);
    share_.start(*this, std::make_shared<share_scene>(static_cast<std::int32_t>(prev_league_),
                                                      static_cast<std::int32_t>(prev_group_rank_),
                                                      static_cast<double>(prev_score_)));
}

void survival_reward::close_steps() {
    // The flag limits the request to one a popup, even if both ways of closing are taken. clear
    // does not lower it; the popup is removed when hidden, so the next one starts with a fresh
    // flag.
    if (did_close_) return;
    did_close_ = true;
    logic::survival::connect_manager::getInstance().send_get_prev_league_req();
}

void survival_reward::onHide() {
    close_steps();
    popup::onHide();
}

void survival_reward::on_build_failed() {
    close_steps();
    popup::on_build_failed();
}

bool survival_reward::clear() {
    share_.clear();
    frame_.clear();
    txt_result_ = gpu_util::clear_text(txt_result_);
    txt_reward_ = gpu_util::clear_text(txt_reward_);
    // The button is still null if the popup is cleared before init_contents has run.
    if (btn_share_) btn_share_->clear();
    btn_share_ = gpu_util::clear_sprite(btn_share_);
    prev_score_ = prev_league_ = prev_group_rank_ = 0;
    reward1_type_ = reward1_count_ = reward2_type_ = reward2_count_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::survival_reward
