/*
 * Shows the points still missing and, the first time the target is reached, runs the star's
 * lighting. One tween object serves both halves of that: the glow fades in, the star's picture is
 * swapped under it, and the glow fades out before the check mark replaces the count. The tween's
 * callbacks use this object, so both clear() and the destructor take it off the juggler.
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_score.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

remain_score::remain_score(std::uint32_t in_target_score) : target_score_(in_target_score) {
    star_ = picture("gauge/target/star_empty");
    if (star_) {
        place_icon(*star_, star_->width());
        // The base has already added the plate, so with a plate at 0 the star at 1 and the glow at
        // 2 lie above it and below the count.
        add_child_at(star_, 1);
    }
    light_ = picture("gauge/target/star_effect");
    if (light_) {
        // The glow stands centred on the star.
        const double star_size = star_ ? star_->width() : light_->width();
        light_->set_position((star_size - light_->width()) / 2, (HEIGHT - light_->height()) / 2);
        light_->set_visible(false);
        add_child_at(light_, 2);
    }
    set_text(std::to_string(in_target_score));
}

remain_score::~remain_score() {
    if (light_tween_) rt::juggler::main().remove(light_tween_.get());
}

bool remain_score::set_current_score(std::uint32_t in_score) {
    // Signed 64-bit, as an unsigned difference would wrap once the score passes the target. Target
    // 1000 and score 257 leave 743, shown as 740; 5 missing points already read 0, though the star
    // waits for the full score.
    const std::int64_t missing = static_cast<std::int64_t>(target_score_) - in_score;
    set_text(std::to_string(missing < 1 ? 0 : missing / 10 * 10));
    if (target_score_ <= in_score && !is_success_) {
        is_success_ = true;
        light_star();
    }
    return true;
}

void remain_score::light_star() {
    if (!light_) return;
    light_->set_alpha(0);
    light_->set_visible(true);
    light_tween_ = std::make_shared<rt::tween>(light_, LIGHT_FADE, rt::transition::quad_ease_out);
    light_tween_->animate(rt::props::alpha(light_), 1);
    std::weak_ptr<rt::image> weak_light = light_;
    light_tween_->on_complete([this, weak_light] {
        if (auto lit =
                common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, "gauge/target/star"))
            if (star_) star_->set_texture(lit);
        auto light = weak_light.lock();
        // A glow that is gone by the end of the fade-in gets no fade-out.
        if (!light) return;
        // The 100 ms wait is the fade-out's delay, so it ends with the light.
        light_tween_->reset(light, LIGHT_FADE, rt::transition::quad_ease_out);
        light_tween_->set_delay_sec(LIGHT_HOLD);
        light_tween_->animate(rt::props::alpha(light), 0);
        light_tween_->on_complete([this] { show_done(); });
        // The second run reuses light_tween_, so that one pointer is still enough to cancel it.
        rt::juggler::main().add(light_tween_);
    });
    rt::juggler::main().add(light_tween_);
}

void remain_score::clear() {
    // The tween goes first, since its callbacks read the star and the glow released below.
    if (light_tween_) rt::juggler::main().remove(light_tween_.get());
    light_tween_.reset();
    star_.reset();
    light_.reset();
    remain_target::clear();
}

}  // namespace stages::game::game_ui::hud::top::remain_get_item
