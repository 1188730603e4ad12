/*
 * Turns the settled result of a survival run into the keyed payload that the score breakdown popup
 * is opened with. The figures are copied under the popup's own KEY_ constants, and only the score
 * bonus is reckoned here; no state is kept between calls.
 */
#include "stages/game/result/survival/detail_figures.h"

#include "logic/game/game_end_data.h"
#include "stages/game/result/success/stat.h"
#include "ui/popups/survival_result_detail/survival_result_detail.h"

namespace stages::game::result::survival {

rt::payload detail_figures(const logic::game::game_end_data& in_result) {
    using detail = ui::popups::survival_result_detail::survival_result_detail;
    rt::payload out;
    // Gold, combo, distance and level are cast to a signed 64-bit integer first, while the scores
    // go in as the type their getters return.
    out.set(detail::KEY_TOTAL_GOLD, static_cast<std::int64_t>(in_result.total_gold()));
    out.set(detail::KEY_GOLD, static_cast<std::int64_t>(in_result.gold()));
    out.set(detail::KEY_GOLD_BONUS, static_cast<std::int64_t>(in_result.gold_bonus()));
    out.set(detail::KEY_COMBO_SCORE, in_result.combo_score());
    out.set(detail::KEY_COMBO_MAX, static_cast<std::int64_t>(in_result.combo_max()));
    out.set(detail::KEY_TILE_SCORE, in_result.tile_score());
    out.set(detail::KEY_TILE_SCORE_MATCH_3, in_result.tile_score_match_3());
    out.set(detail::KEY_TILE_SCORE_MATCH_4, in_result.tile_score_match_4());
    out.set(detail::KEY_TILE_SCORE_MATCH_5, in_result.tile_score_match_5());
    out.set(detail::KEY_TILE_SCORE_MATCH_3X3, in_result.tile_score_match_3x3());
    out.set(detail::KEY_DIST_SCORE, in_result.dist_score());
    out.set(detail::KEY_DIST, static_cast<std::int64_t>(in_result.dist()));
    out.set(detail::KEY_SURVIVAL_LEVEL, static_cast<std::int64_t>(in_result.survival_level()));
    out.set(detail::KEY_TOTAL_SCORE, in_result.total_score());
    // The bonus amount is worked back from the total and the rate: a total of 12,000 at an offset
    // of 0.2 gives 12,000 - 12,000 / 1.2 = 2,000.
    out.set(detail::KEY_SCORE_BONUS,
            success::stat::score_bonus(in_result.total_score(), in_result.score_add_offset()));
    return out;
}

}  // namespace stages::game::result::survival
