/*
 * Compares the distance run with the stage's length and pops up what is left at each new third.
 * check_show_dist_ui() can be called repeatedly, since dist_step_ remembers the last third reached
 * and turns repeats away. reset() readies the toast for another run, while clear() detaches it
 * from its owner.
 */
#include "stages/game/game_ui/word/distance.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/game_ui/word/picture_banner.h"

namespace stages::game::game_ui::word {

namespace {
constexpr std::uint32_t BASE_TIME = 1;
constexpr std::uint32_t BASE_SURVIVAL = 2;
constexpr double TEXT_SIZE = 26;
}  // namespace

distance::distance(istage_field& in_owner) : owner_(&in_owner), cycle_(*this, {0.3, 2000, 1}) {
    set_touchable(false);
    auto background = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "gauge/target/dist_bg");
    if (background) {
        background_ = std::make_shared<rt::image>(background);
        add_child(background_);
    }
    // Without the background picture the text still gets a 300 by 50 box, placed at x (768 - 300)
    // / 2 = 234.
    const double width = background_ ? background_->width() : 300;
    const double height = background_ ? background_->height() : 50;
    text_ = std::make_shared<rt::text_field>(width, height, "", common_lib::font::font_finder::getInstance().title_font_gpu(),
                                             TEXT_SIZE, 0xFFFFFF, true);
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
    set_position((picture_banner::SCREEN_WIDTH - width) / 2, Y);
    cycle_.on_shown([this] { set_alpha(1); });
    rt::container::set_visible(false);
}

bool distance::check_show_dist_ui() {
    if (!owner_) return false;
    const stages::game::game_data& run = owner_->game_data();
    const std::uint32_t base = run.current_stage_base_type();
    // The zero test also protects the division below.
    if (BASE_TIME == base || BASE_SURVIVAL == base || 0 == run.current_stage_distance()) return false;
    // Counts thirds: in a stage of 300, a distance of 100 gives 1 and 200 gives 2.
    const double share = static_cast<double>(run.dist()) * 3 / run.current_stage_distance();
    if (share < 1) return false;
    // Stays at 2 past the goal too, so no third toast follows.
    const std::uint32_t step = share < 2 ? 1 : 2;
    if (step == dist_step_) return false;
    // Stored before the ready test, so a step first reached in a ready state is used up without a
    // toast.
    dist_step_ = step;
    if (owner_->brain().is_ready_mode()) return false;
    // The values are unsigned: running 310 of 300 must give 0, not wrap round to a huge number.
    const std::uint32_t left = run.current_stage_distance() > run.dist() ? run.current_stage_distance() - run.dist() : 0;
    if (text_)
        text_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_REMAIN_DISTANCE),
                                                       {std::to_string(left)}));
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CHECK_POINT);
    cycle_.show();
    return true;
}

void distance::reset() {
    // 0 matches neither step, so both can be announced again.
    dist_step_ = 0;
    if (text_) text_->set_text("");
    cycle_.reset();
}

bool distance::clear() {
    cycle_.reset();
    remove_children(true);
    background_.reset();
    text_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::word
