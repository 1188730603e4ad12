/*
 * Writes the distance run beside the heroine's picture until set_arrive() replaces it with the
 * last stretch's word. From then on did_arrive_ locks the text, and only reset() or clear() lifts
 * the lock.
 */
#include "stages/game/game_ui/hud/top/distance/current_distance.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace stages::game::game_ui::hud::top::distance {

// The 64-bit parameter takes both the signed distance of the marker and the unsigned total of the
// gauge without loss.
std::string metres(std::int64_t in_rows) { return std::to_string(in_rows) + "m"; }

current_distance::current_distance() {
    set_touchable(false);
    if (auto picture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "hud/top/kolu")) {
        picture_ = std::make_shared<rt::image>(picture);
        add_child(picture_);
    }
    text_ = std::make_shared<rt::text_field>(TEXT_WIDTH, TEXT_HEIGHT, metres(0),
                                             common_lib::font::font_finder::getInstance().title_font_gpu(), 22,
                                             TEXT_COLOR, true);
    text_->set_h_align(rt::h_align::right);
    text_->set_v_align(rt::v_align::center);
    // The text ends where the heroine's picture begins.
    text_->set_position(-TEXT_WIDTH - 2, (img_width() - TEXT_HEIGHT) / 2);
    add_child(text_);
}

bool current_distance::set_dist(std::int32_t in_dist) {
    // Refusing here keeps a later distance update from writing over the word of the last stretch.
    if (did_arrive_ || !text_) return false;
    text_->set_text(metres(in_dist));
    return true;
}

bool current_distance::set_arrive() {
    if (did_arrive_) return false;
    did_arrive_ = true;
    if (text_) text_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_FINISH_STRETCH));
    return true;
}

void current_distance::reset() {
    // The flag has to fall first, or set_dist(0) would be refused and the word would stay.
    did_arrive_ = false;
    set_dist(0);
}

void current_distance::clear() {
    did_arrive_ = false;
    remove_children(true);
    picture_.reset();
    text_.reset();
}

}  // namespace stages::game::game_ui::hud::top::distance
