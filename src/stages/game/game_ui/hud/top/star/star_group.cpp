/*
 * Turns a score into a number of lit stars and lights the marks that are new. The thresholds start
 * at 0 and go back to 0 on reset(), so set_complete_info has to run before set_star_info;
 * otherwise a score of 0 already lights all three.
 */
#include "stages/game/game_ui/hud/top/star/star_group.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "stages/game/game_ui/hud/top/star/star.h"

namespace stages::game::game_ui::hud::top::star {

star_group::star_group() {
    set_touchable(false);
    auto& images = common_lib::image::image_manager::getInstance();
    for (int i = 0; i < STAR_COUNT; ++i) {
        const std::string number = std::to_string(i + 1);
        stars_[i] = std::make_shared<star>(images.get_texture_from_atlas("ingame", "hud/top/star" + number),
                                           images.get_texture_from_atlas("ingame", "hud/top/star_empty" + number));
        // The marks stand at x 0, 46 and 92.
        stars_[i]->set_x(i * SPACING);
        add_child(stars_[i]);
    }
}

star_group::~star_group() = default;

bool star_group::set_complete_info(const logic::stage_data::data::stage_data* in_stage) {
    if (!in_stage) return false;
    conditions_ = {in_stage->condition_star1(), in_stage->condition_star2(), in_stage->condition_star3()};
    return true;
}

std::int32_t star_group::level_of(std::uint32_t in_score) const {
    std::int32_t level = NONE_LIT;
    // Stops at the first threshold not met, so a later one never counts alone. With 100, 200 and
    // 300, a score of 250 gives 1 and a score of 50 gives NONE_LIT.
    for (int i = 0; i < STAR_COUNT && in_score >= conditions_[i]; ++i) level = i;
    return level;
}

bool star_group::set_star_info(std::uint32_t in_score) {
    const std::int32_t level = level_of(in_score);
    // A lower or equal level changes nothing, so a star does not pop twice. A jump from -1 to 1
    // lights marks 0 and 1 together.
    if (level <= current_star_index_) return false;
    for (std::int32_t i = current_star_index_ + 1; i <= level; ++i)
        if (stars_[i]) stars_[i]->set_normal(true);
    current_star_index_ = level;
    return true;
}

void star_group::reset() {
    conditions_ = {};
    current_star_index_ = NONE_LIT;
    for (const auto& each : stars_)
        if (each) each->set_empty();
}

void star_group::clear() {
    // The pointers are emptied too, which is why the other methods test a mark before using it.
    for (auto& each : stars_) {
        if (each) each->clear();
        each.reset();
    }
    remove_children(true);
}

const star* star_group::mark(int in_index) const {
    if (in_index < 0 || in_index >= STAR_COUNT) return nullptr;
    return stars_[in_index].get();
}

}  // namespace stages::game::game_ui::hud::top::star
