/*
 * Places a count over a given position and plays a sound whenever the index changes, leaving the
 * choice of picture to count_pictures.
 */
#include "stages/game/game_ui/count_down/help_count.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"

namespace stages::game::game_ui::count_down {

help_count::help_count() : counts_(*this, "help/", 0) {
    set_touchable(false);
    set_visible(false);
}

void help_count::show(double in_hero_x, double in_hero_y, std::int32_t in_index) {
    // A repeated index ends here, without a move or a sound. hide sets the index back to -1, so
    // the same second counts as new afterwards.
    if (!counts_.select(in_index)) return;
    set_position(in_hero_x + OFFSET_X, in_hero_y + OFFSET_Y);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_COUNT_HELP);
    set_visible(true);
}

void help_count::hide() {
    counts_.hide_all();
    set_visible(false);
}

void help_count::clear() {
    counts_.clear();
    remove_children(true);
}

}  // namespace stages::game::game_ui::count_down
