/*
 * Lays out the two rows of the banner. Each constructor gets its digits from the banner's
 * init_count_vec_internal, adds them as children and stores them units first, while the word and
 * the plus are made from atlas textures. Place 0 is therefore the rightmost digit on screen.
 */
#include "common_lib/image/image_manager.h"
#include "stages/game/game_ui/combo/combo_count.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/game_ui/combo_big/layer_combo.h"
#include "stages/game/game_ui/combo_big/layer_score.h"

namespace stages::game::game_ui::combo_big {

namespace {
constexpr double COUNT_DIGIT = 44;
constexpr double COUNT_X = 110;
constexpr double SCORE_DIGIT = 36;
constexpr double SCORE_X = 220;
constexpr int SCORE_PLACES = 4;
}  // namespace

layer_combo::layer_combo(combo_big& in_banner) {
    set_touchable(false);
    const auto names = combo::digit_names("text/combo_big/combo/");
    for (int place = 0; place < 2; ++place) {
        // The units land at 110 + 44 = 154 and the tens at 110.
        auto digit = in_banner.init_count_vec_internal(COUNT_X + (1 - place) * COUNT_DIGIT, 0, names);
        add_child(digit);
        count_vec_.push_back(digit);
    }
    word_ = std::make_shared<rt::image>(
        common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "text/combo_big/combo/combo"));
    // Two digits of 44 from x 110 end at 198, so the word starts at 208 after a gap of 10.
    word_->set_x(COUNT_X + 2 * COUNT_DIGIT + 10);
    add_child(word_);
}

layer_score::layer_score(combo_big& in_banner) {
    set_touchable(false);
    plus_ = std::make_shared<rt::image>(
        common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "text/combo_big/score/plus"));
    plus_->set_x(SCORE_X - SCORE_DIGIT);
    add_child(plus_);
    const auto names = combo::digit_names("text/combo_big/score/");
    for (int place = 0; place < SCORE_PLACES; ++place) {
        // The units land at 220 + 3 * 36 = 328 and the thousands at 220, one digit width right of
        // the plus at 184.
        auto digit = in_banner.init_count_vec_internal(SCORE_X + (SCORE_PLACES - 1 - place) * SCORE_DIGIT, 0, names);
        add_child(digit);
        score_vec_.push_back(digit);
    }
}

}  // namespace stages::game::game_ui::combo_big
