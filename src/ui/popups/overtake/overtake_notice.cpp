/*
 * Builds a panel with two ranking cards and runs the boast from tap to story. The atlas loads
 * first, then init_contents() lays out the parts, and fill(), called from the derived show(), puts
 * in the rows that find_rows() returns. A tap on the boast button opens a question, and its
 * confirmation sends the message-enable request and hides the notice. The subscription made in
 * fill() handles an answer that comes while the notice stands, and hide(), onHide() and clear()
 * all drop it.
 */
#include "ui/popups/overtake/overtake_notice.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/util.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::overtake {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr std::uint32_t TITLE_COLOR = 0x6B4226, DESC_COLOR = 0x8A5A2B;
constexpr double TITLE_Y = 26, DESC_Y = 84;
constexpr double UPPER_Y = 136, LOWER_Y = 282;
constexpr double BOAST_BOTTOM = 30;
constexpr double CLOSE_INSET = 10;

logic::user::user_connect_manager& users() { return logic::user::user_connect_manager::getInstance(); }
}  // namespace

overtake_notice::overtake_notice() : popup(true, true, 1) { set_removed_when_hidden(); }

overtake_notice::~overtake_notice() = default;

void overtake_notice::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void overtake_notice::init_contents() {
    init_group();
    // The callbacks hold a weak pointer because the notice owns the buttons that own them; a
    // shared pointer here would be a cycle that keeps the notice alive.
    std::weak_ptr<overtake_notice> me = self<overtake_notice>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // The fallback size keeps the layout usable when the background frame is missing.
    const double width = img_bg_ ? img_bg_->width() : 560;
    const double height = img_bg_ ? img_bg_->height() : 560;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, 50, 40, TITLE_COLOR, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_desc_ = gpu_util::init_text(group_, 20, DESC_Y, width - 40, 44, 26, DESC_COLOR, fonts.string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    upper_ = std::make_shared<user_frame>(atlas_);
    // A card 500 wide on a panel 560 wide starts at x 30. The cards are 132 high, so the upper one
    // ends at 268 and leaves 14 before the lower one at 282.
    upper_->set_position((width - user_frame::WIDTH) / 2, UPPER_Y);
    upper_->set_up();
    group_->add_child(upper_);
    lower_ = std::make_shared<user_frame>(atlas_);
    lower_->set_position((width - user_frame::WIDTH) / 2, LOWER_Y);
    lower_->set_down();
    group_->add_child(lower_);
    btn_share_ = std::make_shared<btn_share>(gpu_util::common_texture("btn/btn_type6"), [me] {
        if (auto self = me.lock()) self->on_boast();
    });
    // The button inside btn_share is null when its art could not be made; a zero size still gives
    // the widget a position.
    const double boast_w = btn_share_->btn() ? btn_share_->btn()->width() : 0;
    const double boast_h = btn_share_->btn() ? btn_share_->btn()->height() : 0;
    btn_share_->set_position((width - boast_w) / 2, height - BOAST_BOTTOM - boast_h);
    group_->add_child(btn_share_);
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    // The button stands out past the panel's top and right edges by CLOSE_INSET, 10 each way.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + CLOSE_INSET, -CLOSE_INSET);
    set_back_button(btn_close_);
    complete_init();
}

void overtake_notice::complete_init() {
    popup::complete_init();
    if (0 == group_raise()) return;
    // The base centres the panel's height plus the offset.
    refresh_pos(0, 2 * group_raise());
}

// Needs the contents built, since the cards and texts are used without a check. A false result
// means the notice is already hiding, and show() passes that on to its caller.
bool overtake_notice::fill() {
    const auto found = find_rows();
    if (!found) {
        hide();
        return false;
    }
    // The pointers lead into the local pair, which is enough because set_info() copies the uid,
    // name and score it keeps.
    upper_->set_info(&found->first);
    lower_->set_info(&found->second);
    txt_title_->set_text(text_of(lang_enum::TXT_OVERTAKE_TITLE));
    txt_desc_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_OVERTAKE_DESC),
                                                       {logic::util::util::set_reduce_str(found->second.name())}));
    std::weak_ptr<overtake_notice> me = self<overtake_notice>();
    // Subscribed before any boast can send its request. Another fill() replaces the earlier
    // subscription.
    message_enable_listener_ =
        users().listen(logic::user::user_connect_manager::EVENT_MESSAGE_ENABLE, [me](const rt::payload& in_obj) {
            // The locked pointer keeps the notice alive until the handler returns, even though the
            // handler hides it.
            if (auto self = me.lock()) self->on_message_enable(in_obj.as_bool());
        });
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void overtake_notice::on_boast() {
    // A tap is ignored once the notice has acted. Opening the question does not set the flag in
    // this method; the confirmation has its own guard in act_once().
    if (did_click_) return;
    press(btn_share_);
    const auto* reward = logic::reward::action_reward::action_reward_data_manager::getInstance().get_data(
        btn_share::ACTION_BOAST);
    // With no reward row there is no amount to name in the question, so the tap just closes the
    // notice.
    if (!reward) {
        did_click_ = true;
        hide();
        return;
    }
    std::weak_ptr<overtake_notice> me = self<overtake_notice>();
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        confirm_label(),
        logic::lang::lang_format::fill(
            text_of(lang_enum::TXT_OVERTAKE_SHARE),
            {logic::util::util::set_reduce_str(lower_->user_name()), std::to_string(reward->reward_count()),
             logic::reward::reward_info_manager::getInstance().get_name(reward->reward_type())}),
        [me] {
            if (auto self = me.lock()) self->on_boast_confirmed();
        });
}

void overtake_notice::on_boast_confirmed() {
    // A repeated confirmation stops here and sends no second request.
    if (!act_once()) return;
    users().send_message_enable_req(lower_->uid());
    // The check is never answered here: the notice does not wait for it.
    hide();
}

void overtake_notice::on_message_enable(bool in_enable) {
    // Set before hiding so that a boast tap during the closing tween does nothing.
    did_click_ = true;
    hide();
    if (in_enable) {
        post_feed();
        return;
    }
    logic::Session::getInstance().show_error_popup(text_of(lang_enum::TXT_MSG_BLOCK_USER));
}

bool overtake_notice::hide(bool in_use_tween) {
    // A refused hide leaves the subscription in place, so a notice that still stands can still
    // take an answer.
    if (!popup::hide(in_use_tween)) return false;
    message_enable_listener_.reset();
    return true;
}

void overtake_notice::onHide() {
    // Dropped here as well, so the end of hiding does not depend on hide() having released it. The
    // base step comes last because the notice is set to be removed once hidden.
    message_enable_listener_.reset();
    ui::popup::popup_queue_drain::pop();
    popup::onHide();
}

// The null checks let this run on a notice whose contents were never built. Each card and the
// boast widget empties itself before its own pointer is released, and the base class is cleared
// last.
bool overtake_notice::clear() {
    message_enable_listener_.reset();
    if (upper_) upper_->clear();
    upper_ = gpu_util::clear_sprite(upper_);
    if (lower_) lower_->clear();
    lower_ = gpu_util::clear_sprite(lower_);
    if (btn_share_) btn_share_->clear();
    btn_share_ = gpu_util::clear_sprite(btn_share_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    return popup::clear();
}

}  // namespace ui::popups::overtake
