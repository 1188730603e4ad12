/*
 * Shows one atlas picture as a banner and leaves the fading to a word_cycle. Visibility is the
 * state that show() and hide() test, and it ends only with the fade-out, so a banner that is still
 * fading out cannot be shown anew. The concrete banners choose the picture, timing and sound.
 */
#include "stages/game/game_ui/word/picture_banner.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "sound/SoundManager.h"

namespace stages::game::game_ui::word {

namespace {
constexpr word_cycle::timing BRIEF{0.5, 1000, 0.5};
}  // namespace

picture_banner::picture_banner(const std::string& in_picture, word_cycle::timing in_timing,
                               std::optional<sound::sound_id> in_sound)
    : cycle_(*this, in_timing), sound_(in_sound) {
    set_touchable(false);
    if (auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", in_picture)) {
        picture_ = std::make_shared<rt::image>(texture);
        add_child(picture_);
        // Needs the picture's size: a width of 400 gives x 184.
        set_position((SCREEN_WIDTH - picture_->width()) / 2, (logic::enums::HEIGHT - picture_->height()) / 2);
    }
    rt::container::set_visible(false);
}

void picture_banner::show() {
    if (visible()) return;
    if (sound_) sound::SoundManager::getInstance().playEffect(*sound_);
    cycle_.show();
}

void picture_banner::hide() {
    if (!visible()) return;
    // The request is dropped, not kept for when the fade ends.
    if (!can_hide_while_fading() && cycle_.is_fading()) return;
    cycle_.fade_out();
}

bool picture_banner::clear() {
    cycle_.reset();
    remove_children(true);
    picture_.reset();
    return true;
}

start::start() : picture_banner("text/start", BRIEF) {}

out_of_move::out_of_move() : picture_banner("text/out_of_move", BRIEF) {}

chase_fail::chase_fail() : picture_banner("text/chase_fail", BRIEF) {}

// No hold time, so it stays until hide() or reset().
fail::fail() : picture_banner("text/failed", {0.5, std::nullopt, 0.5}) {}

// A hold of 0 starts the fade-out right after the fade-in, 2 s in all.
mission_clear::mission_clear()
    : picture_banner("text/mission_clear", {1.5, 0, 0.5}, sound::sound_enum::SOUND_MISSION_CLEAR) {}

}  // namespace stages::game::game_ui::word
