/*
 * Plays a large combo announcement in sequence on one tween: the count rises in, the score fades
 * in under it, then the whole widget holds and fades out. Each step starts the next from its
 * completion callback, and the last one hides the widget. The two rows are built on the first
 * show, so until then hide touches only the tween and the visibility.
 */
#include "stages/game/game_ui/combo_big/combo_big.h"

#include <algorithm>

#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/combo/combo_count.h"
#include "stages/game/game_ui/combo_big/layer_combo.h"
#include "stages/game/game_ui/combo_big/layer_score.h"

namespace stages::game::game_ui::combo_big {

combo_big::combo_big() {
    set_touchable(false);
    rt::container::set_visible(false);
}

combo_big::~combo_big() = default;

void combo_big::build() {
    layer_combo_ = std::make_shared<layer_combo>(*this);
    add_child(layer_combo_);
    layer_score_ = std::make_shared<layer_score>(*this);
    layer_score_->set_y(SCORE_Y);
    add_child(layer_score_);
}

std::shared_ptr<combo::combo_count> combo_big::init_count_vec_internal(double in_x, double in_y,
                                                                       const std::array<std::string, 10>& in_names) {
    auto place = std::make_shared<combo::combo_count>(in_names);
    place->set_position(in_x, in_y);
    return place;
}

// Combos outside the listed tens, such as 60, also get VOICE_PERFECT; 50 alone plays no voice.
std::optional<sound::sound_id> combo_big::voice_of(std::int32_t in_combo) {
    switch (in_combo) {
        case 10: return sound::sound_enum::VOICE_NICE;
        case 20: return sound::sound_enum::VOICE_GOOD;
        case 30: return sound::sound_enum::VOICE_WONDERFUL;
        case 40: return sound::sound_enum::VOICE_PERFECT;
        case 50: return std::nullopt;
        default: return sound::sound_enum::VOICE_PERFECT;
    }
}

void combo_big::show(std::int32_t in_combo, std::uint32_t in_score) {
    // A combo above 99 is dropped and leaves a running announcement untouched, while a score above
    // 9999 is only cut to 9999.
    if (in_combo > combo::combo::MAX_COUNT) return;
    if (!layer_combo_) build();
    // A new announcement can arrive while an old one is running; its tween is stopped before the
    // rows are rewritten.
    tween_.stop();
    // A negative combo would become a huge unsigned number in the cast, so it is raised to 0,
    // which shows no digits.
    combo::write_number(layer_combo_->count_vec(), static_cast<std::uint32_t>(std::max(in_combo, 0)));
    combo::write_number(layer_score_->score_vec(), std::min(in_score, combo::combo::MAX_SCORE));
    if (const auto voice = voice_of(in_combo)) sound::SoundManager::getInstance().playEffect(*voice);
    layer_combo_->set_y(RISE);
    layer_combo_->set_alpha(0);
    layer_score_->set_alpha(0);
    // The last run faded the whole widget to alpha 0, and hide does not restore it; without this
    // line a second announcement would be invisible.
    set_alpha(1);
    rt::container::set_visible(true);
    auto row = std::static_pointer_cast<rt::display_object>(layer_combo_);
    tween_.start(row, RISE_SEC, rt::transition::ease_out_back, [this] { show_score(); })
        .animate(rt::props::y(row), 0)
        .animate(rt::props::alpha(row), 1);
}

void combo_big::show_score() {
    auto row = std::static_pointer_cast<rt::display_object>(layer_score_);
    tween_.start(row, SCORE_SEC, rt::transition::ease_out_back, [this] { hold_and_fade(); })
        .animate(rt::props::alpha(row), 1);
}

// This step fades the container itself, so the count and the score disappear together after
// HOLD_SEC.
void combo_big::hold_and_fade() {
    auto me = self<rt::display_object>();
    tween_.start(me, FADE_SEC, rt::transition::ease_out_back, [this] { hide(); })
        .set_delay_sec(HOLD_SEC)
        .animate(rt::props::alpha(me), 0);
}

void combo_big::hide() {
    tween_.stop();
    rt::container::set_visible(false);
}

}  // namespace stages::game::game_ui::combo_big
