/*
 * Keeps the ticked state in the visibility of the mark, so there is no second flag to hold in
 * step. A tap goes through on_click to set_check, which can hide the owner.
 */
#include "ui/popups/notice/check_box.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::notice {

namespace {
using gpu_util = ui::util::gpu::util;
}

check_box::check_box(std::weak_ptr<popup::gpu::popup> in_owner, const std::shared_ptr<rt::texture>& in_button,
                     const std::shared_ptr<rt::texture>& in_check)
    : owner_(std::move(in_owner)) {
    btn_ = gpu_util::init_btn_using_texture(nullptr, in_button, nullptr, [this](rt::event&) { on_click(); });
    if (btn_) add_child(btn_);
    img_check_ = gpu_util::init_img_using_texture(nullptr, in_check);
    if (img_check_) {
        // Centres the mark: on a slot 60 wide, a mark 40 wide starts at 10.
        if (btn_)
            img_check_->set_position((btn_->width() - img_check_->width()) / 2,
                                     (btn_->height() - img_check_->height()) / 2);
        img_check_->set_touchable(false);
        add_child(img_check_);
    }
}

check_box::~check_box() = default;

bool check_box::check() const { return img_check_ && img_check_->visible(); }

void check_box::set_check(bool in_value) {
    if (!img_check_) return;
    img_check_->set_visible(in_value);
    if (!in_value) return;
    // The hide comes last, with the mark already showing, because the owner reads check() in it
    // and may untick the box again for its next page.
    if (auto owner = owner_.lock()) owner->hide();
}

void check_box::on_click() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    set_check(!check());
}

bool check_box::clear() {
    btn_ = gpu_util::clear_btn(btn_);
    img_check_ = gpu_util::clear_img(img_check_, false);
    owner_.reset();
    return true;
}

}  // namespace ui::popups::notice
