/*
 * Builds the toast, chooses its text by message type and closes it with a timer tween. A new toast
 * goes through show twice: the first call stores the argument and stops there because nothing is
 * built yet, and the later one runs without argument on the stored values. A show that has a text
 * sets text and badge afresh and restarts the timer; clear and the destructor stop it.
 */
#include "ui/popups/noti_msg/noti_msg.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/noti_msg/noti_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::noti_msg {

namespace {
using logic::lang::lang_enum;
using ui::util::gpu::util;

constexpr double PIC_GAP = 10;
constexpr double BADGE_RIGHT_MARGIN = 110;
}  // namespace

noti_msg::noti_msg() : popup(false, true), close_tween_(std::make_shared<rt::tween>()) { set_removed_when_hidden(); }

noti_msg::~noti_msg() { cancel_auto_close(); }

void noti_msg::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/noti_msg/");
}

void noti_msg::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    img_pic_ = util::init_img(group_, atlas_, "pic");
    // A missing picture is replaced by the text's size or by 0, so the layout still works. With a
    // strip 80 high the text starts at (80 - 34) / 2 = 23.
    const double bg_height = img_bg_ ? img_bg_->height() : TEXT_HEIGHT;
    const double bg_width = img_bg_ ? img_bg_->width() : TEXT_WIDTH;
    const double pic_width = img_pic_ ? img_pic_->width() : 0;
    if (img_pic_) img_pic_->set_y((bg_height - img_pic_->height()) / 2);
    txt_ = util::init_text(group_, pic_width + PIC_GAP, (bg_height - TEXT_HEIGHT) / 2, TEXT_WIDTH, TEXT_HEIGHT,
                           TEXT_SIZE, 0xFFFFFF, common_lib::font::font_finder::getInstance().title_font_gpu(),
                           rt::h_align::left, rt::v_align::center);
    reward_ = std::make_shared<noti_reward>();
    reward_->set_position(bg_width - BADGE_RIGHT_MARGIN, (bg_height - noti_reward::ICON_SIZE) / 2);
    reward_->hide();
    group_->add_child(reward_);
    complete_init();
}

// The group lies inside the scaled popup, so its y is divided by the scale: at 0.5 it is set to
// 300, which is drawn 150 below the popup's origin. A scale of 0 counts as 1 to avoid dividing by
// zero. The base call comes first because it sets a y of its own.
void noti_msg::complete_init() {
    popup::complete_init();
    // Near the top instead of the base's vertical centring.
    if (group_) group_->set_y(TOP_Y / (0 != scale_y() ? scale_y() : 1));
    refresh_tween_pos();
}

bool noti_msg::show(const rt::payload& in_obj) {
    // Stored before the base is asked, since the base returns false while the toast is not built
    // and the values would be lost.
    keep_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    std::string text;
    if (!choose_text(text)) {
        // Nothing to say: gone at once, without a sound.
        hide(false);
        return true;
    }
    if (txt_) txt_->set_text(text);
    // Called also with a count of 0, so a badge left from the previous message is hidden.
    if (reward_) reward_->set_info(reward_type_, reward_count_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CHECK_POINT);
    arm_auto_close();
    return true;
}

void noti_msg::keep_argument(const rt::payload& in_obj) {
    // The show after the build comes without argument and keeps the last one.
    if (in_obj.is_null()) return;
    // -1 matches no message type, so an argument without a type makes choose_text return false.
    type_ = static_cast<int>(in_obj[noti_enum::KEY_TYPE].as_int(-1));
    const rt::payload& receiver = in_obj[noti_enum::KEY_RECEIVER];
    receiver_ = rt::payload::kind::text == receiver.type() ? receiver.as_text() : std::string();
    const rt::payload& msg = in_obj[noti_enum::KEY_MSG];
    msg_ = rt::payload::kind::text == msg.type() ? msg.as_text() : std::string();
    reward_type_ = in_obj[noti_enum::KEY_REWARD_TYPE].as_uint(0);
    reward_count_ = in_obj[noti_enum::KEY_REWARD_COUNT].as_uint(0);
}

bool noti_msg::choose_text(std::string& out_text) const {
    const logic::lang::lang_manager& lang = logic::lang::lang_manager::getInstance();
    switch (type_) {
        case noti_enum::TYPE_SEND_MSG:
            out_text = logic::lang::lang_format::fill(lang.get_text(lang_enum::TXT_MSG_SEND), {receiver_});
            return true;
        case noti_enum::TYPE_REWARD_SEND_HEART_DIRECT:
            out_text = lang.get_text(lang_enum::TXT_MSG_REWARD_SEND_HEART_DIRECT);
            return true;
        case noti_enum::TYPE_REWARD_SEND_HEART_MSG:
            out_text = lang.get_text(lang_enum::TXT_MSG_REWARD_SEND_HEART_MSG);
            return true;
        case noti_enum::TYPE_REWARD_SHARE: out_text = lang.get_text(lang_enum::TXT_MSG_REWARD_SHARE); return true;
        case noti_enum::TYPE_FULL_MSG: out_text = lang.get_text(lang_enum::TXT_MSG_FULL); return true;
        case noti_enum::TYPE_NORMAL: out_text = msg_; return true;
        default: return false;
    }
}

void noti_msg::arm_auto_close() {
    // The previous timer is removed first; otherwise it could close the new message early.
    cancel_auto_close();
    auto shown = self<noti_msg>();
    std::weak_ptr<noti_msg> me = shown;
    // A short tween on the popup's own alpha, which stays 1, whose end closes
    // it; being the popup's own tween, it goes with the popup.
    close_tween_->reset(shown, CLOSE_SECONDS, rt::transition::linear);
    // The delay and the tween add up, so hide runs about 2.01 seconds after the show.
    close_tween_->set_delay_sec(SHOW_SECONDS).animate(rt::props::alpha(shown), 1).on_complete([me] {
        if (auto toast = me.lock()) toast->hide();
    });
    rt::juggler::main().add(close_tween_);
}

void noti_msg::cancel_auto_close() {
    if (!close_tween_) return;
    // The tween is taken out of the shared juggler as well as stopped, so nothing there still
    // drives it.
    rt::juggler::main().remove(close_tween_.get());
    close_tween_->stop();
}

bool noti_msg::clear() {
    cancel_auto_close();
    img_pic_ = util::clear_img(img_pic_);
    txt_ = util::clear_text(txt_);
    if (reward_) {
        reward_->clear();
        reward_ = util::clear_sprite(reward_);
    }
    return popup::clear();
}

}  // namespace ui::popups::noti_msg
