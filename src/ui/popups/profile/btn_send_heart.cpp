/*
 * Builds the send-heart button with its bear and runs a tap from question to request. The room is
 * held weakly and asked for the player only at the tap, so one button serves whichever player the
 * room shows. After the player agrees, the request goes out, and its success disables the button.
 */
#include "ui/popups/profile/btn_send_heart.h"

#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util_image.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/profile/profile.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::profile {

namespace {
using ui::util::gpu::util;
constexpr unsigned TEXT_SIZE = 24;
constexpr unsigned TEXT_COLOR = 0xFFFFFF;
// The bear leans on the button's left end.
constexpr double BEAR_SCALE = 0.7;
constexpr double BEAR_OVERLAP = 14;
}  // namespace

// A factory function, because the tap callback needs a weak pointer to the finished object, which
// a constructor cannot give.
std::shared_ptr<btn_send_heart> btn_send_heart::create(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                       std::weak_ptr<const profile> in_room) {
    const auto texture = in_atlas ? in_atlas->get_texture(TEXTURE) : nullptr;
    if (!texture) return nullptr;
    auto self = std::make_shared<btn_send_heart>();
    self->room_ = std::move(in_room);
    std::weak_ptr<btn_send_heart> me = self;
    // The button is drawn at twice its picture's size: a 100 by 40 picture gives 200 by 80.
    const double width = texture->width() * 2;
    const double height = texture->height() * 2;
    self->img_bear_ = util::init_img_using_texture(self, util::common_texture(TEXTURE_BEAR));
    double bear_width = 0;
    if (self->img_bear_) {
        self->img_bear_->set_scale(BEAR_SCALE);
        // Where the button starts: a bear measuring 94 puts it at 94 - 14 = 80, under the bear's
        // last 14 units. Without a bear it starts at 0.
        bear_width = self->img_bear_->width() - BEAR_OVERLAP;
        self->img_bear_->set_y((height - self->img_bear_->height()) / 2);
    }
    self->btn_ = util::init_text_btn(
        self, texture,
        [me](rt::event&) {
            if (auto button = me.lock()) button->on_click();
        },
        logic::lang::text_of(logic::lang::lang_enum::TXT_SEND_HEART), bear_width, 0, 0, 0, width, height, TEXT_SIZE,
        TEXT_COLOR);
    if (self->btn_) {
        util::set_big_scale(self->btn_->btn().get());
        self->btn_->set_v_align(rt::v_align::center);
    }
    // The bear stands in front of the button's end.
    if (self->img_bear_) self->add_child(self->img_bear_);
    return self;
}

// The flag is kept even when there is no inner button, so enabled() answers what was last asked
// for.
void btn_send_heart::set_enabled(bool in_enabled) {
    enabled_ = in_enabled;
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    btn_->set_filter(in_enabled ? nullptr : logic::util::util_image::make_gray_filter_gpu());
}

// The room does not redraw after the send: the button stays disabled until
// the room is shown again. A heart the device refused leaves it for
// another try.
void btn_send_heart::on_click() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    const auto room = room_.lock();
    if (!room) return;
    // Copied now, so the heart goes to the player named in the question even if the room changes
    // or closes before the answer.
    const std::string uid = room->uid();
    std::weak_ptr<btn_send_heart> me = self<btn_send_heart>();
    logic::heart::heart_manager::getInstance().show_send_heart_to_friend_popup(room->user_name(), [me, uid] {
        if (!logic::heart::heart_connector_manager::getInstance().send_heart_req(uid)) return;
        // Sending does not need the button; only this last step does, and it is skipped when the
        // button is gone.
        if (auto button = me.lock()) button->set_enabled(false);
    });
}

void btn_send_heart::clear() {
    btn_ = util::clear_text_btn(btn_);
    img_bear_ = util::clear_img(img_bear_, false);
}

}  // namespace ui::popups::profile
