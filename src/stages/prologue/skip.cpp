#include "stages/prologue/skip.h"

#include "common_lib/font/font_finder.h"
#include "sound/SoundManager.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::prologue {

skip::skip(guard) {}

skip::~skip() = default;

std::shared_ptr<skip> skip::create(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_caption) {
    using ui::util::gpu::util;
    if (!in_atlas || !in_atlas->get_texture(TEXTURE_BTN)) return nullptr;
    auto made = std::make_shared<skip>(guard{});
    skip* raw = made.get();
    // The button is the skip's own child, so its callback cannot outlive it.
    made->btn_ = util::init_btn(made, in_atlas, TEXTURE_BTN, "", [raw](rt::event&) { raw->on_press(); }, 0, 0, true);
    util::init_text(made->btn_, 0, 0, made->btn_->width(), made->btn_->height(), CAPTION_SIZE, CAPTION_COLOR,
                    common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                    rt::v_align::center)
        ->set_text(in_caption);
    made->pulse_ = std::make_shared<ui::tween::tween_alpha>(made, PULSE_SECONDS, 0, PULSE_LOW_ALPHA, 1);
    made->pulse_->start(ui::tween::tween_alpha::REPEAT_FOREVER);
    return made;
}

void skip::on_press() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    ui::tween::tween_button_manager::getInstance().add(btn_);
    // The listener may take this screen apart; it frees nothing before the turn ends.
    dispatch_event(EVENT_SKIP);
}

}  // namespace stages::prologue
