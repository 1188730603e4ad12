/*
 * Joins a button with an animation centred over it and passes taps to the callback given to init.
 * show and hide act only on a change of visibility, and they switch the animation together with
 * the container.
 */
#include "tutorial/ui/tools/next_btn.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "tutorial/ui/tools/animation.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui::tools {

namespace {
using ::ui::util::gpu::util;
}  // namespace

void next_btn::init(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_tap) {
    btn_ = util::init_btn(self<rt::container>(), in_atlas, "btn_next", "",
                          [on_tap = std::move(in_on_tap)](rt::event&) {
                              // The callback may be empty; the sound plays either way.
                              if (on_tap) on_tap();
                              sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                          },
                          0, 0, true);
    // The button has to exist by now, as its size reads 0 without it. For a button 200 wide the x
    // offset is (200 - 90) / 2 = 55.
    deco_ = make_animation(*this, FILE, ARMATURE, (button_width() - HELP_SIZE) / 2, (button_height() - HELP_SIZE) / 2);
}

void next_btn::show() {
    if (visible()) return;
    if (deco_) deco_->show();
    set_visible(true);
}

void next_btn::hide() {
    if (!visible()) return;
    if (deco_) deco_->hide();
    set_visible(false);
}

void next_btn::clear() {
    btn_ = util::clear_btn(btn_);
    deco_ = clear_animation(deco_);
}

}  // namespace tutorial::ui::tools
