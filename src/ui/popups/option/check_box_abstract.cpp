/*
 * Keeps a switch whose whole state is the visibility of its check mark. The constructor only
 * stores what it is given; build then has the subclass make the parts, applies the first state and
 * starts listening. From there on_touch flips the mark and reports it, until clear drops the parts
 * and the callback.
 */
#include "ui/popups/option/check_box_abstract.h"

#include <stdexcept>

#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
}  // namespace

check_box_abstract::check_box_abstract(std::shared_ptr<rt::texture> in_check, std::shared_ptr<rt::texture> in_slot,
                                       std::string in_label, callback_fn in_callback, bool in_checked)
    : check_texture_(std::move(in_check)),
      slot_texture_(std::move(in_slot)),
      label_text_(std::move(in_label)),
      callback_(std::move(in_callback)),
      initial_checked_(in_checked) {
    // Tests the member, since the parameter has already been moved from.
    if (!callback_) throw std::invalid_argument("[check_box] callback is null!");
}

check_box_abstract::~check_box_abstract() = default;

// Kept out of the constructor, where the virtual init_text and init_check would still resolve to
// the empty base versions.
void check_box_abstract::build() {
    init_text(label_text_);
    init_check(check_texture_, slot_texture_);
    // The mark lies over the slot but a touch on it must reach the slot.
    if (img_check_) img_check_->set_touchable(false);
    // Needs the mark that init_check made. set_check does not call the callback, so neither the
    // first state nor one set from code is reported.
    set_check(initial_checked_);
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

bool check_box_abstract::set_check(bool in_checked) {
    if (!img_check_) return false;
    img_check_->set_visible(in_checked);
    return true;
}

// Without a check mark this is false, whatever was last asked of set_check.
bool check_box_abstract::is_checked() const { return img_check_ && img_check_->visible(); }

void check_box_abstract::on_touch(rt::event& in_event) {
    const bool on_label = txt_label_ && rt::get_touch(in_event, txt_label_.get(), rt::touch_phase::began);
    const bool on_slot = img_slot_ && rt::get_touch(in_event, img_slot_.get(), rt::touch_phase::began);
    if (!on_label && !on_slot) return;
    const bool next = !is_checked();
    set_check(next);
    // The callback may clear the box; keep it alive for this call.
    const callback_fn callback = callback_;
    if (callback) callback(next);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool check_box_abstract::clear() {
    touch_listener_.reset();
    txt_label_ = gpu_util::clear_text(txt_label_);
    img_slot_ = gpu_util::clear_img(img_slot_, false);
    img_check_ = gpu_util::clear_img(img_check_, false);
    check_texture_.reset();
    slot_texture_.reset();
    callback_ = nullptr;
    return true;
}

}  // namespace ui::popups::option
