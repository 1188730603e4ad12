/*
 * Turns the sizes of the horizontal and vertical line through one cell into points and combo steps
 * on the stage that owns the board. check_add_score settles three by three itself and hands other
 * pairs to add_line, one direction at a time. Fever has its own point values in both paths.
 */
#include "stages/game/tile/util/tile_break/util_tile_break_add_score.h"

#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_enum.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::util::tile_break {

namespace {
using logic::score::score_enum;
using logic::tile::tile_enum;

std::uint32_t points(logic::score::score_type in_type) {
    return logic::score::local_data::getInstance().get_score(in_type);
}
}  // namespace

bool util_tile_break_add_score::check_add_score(tile_list& in_board, std::uint32_t in_horizontal,
                                                std::uint32_t in_vertical, std::uint32_t, bool in_is_fever) const {
    istage_field* stage = in_board.owner();
    // add_line relies on this test when it uses the owner.
    if (!stage) return true;
    if (tile_enum::MATCH_COUNT_3 == in_horizontal && tile_enum::MATCH_COUNT_3 == in_vertical) {
        const std::uint32_t one = points(in_is_fever ? score_enum::TYPE_FEVER_ONE_TILE : score_enum::TYPE_ONE_TILE);
        const std::uint32_t bonus =
            points(in_is_fever ? score_enum::TYPE_FEVER_ADD_TILE_3x3 : score_enum::TYPE_ADD_TILE_3X3);
        // Five tiles rather than six, because the shared cell counts once: at 10 points a tile
        // this is 50 plus the bonus.
        stage->add_score(5 * one + bonus, tile_enum::MATCH_TILE_3x3);
        stage->add_combo(tile_enum::MATCH_TILE_3x3);
        return true;
    }
    // Three by four scores as two lines, so the shared cell counts in both and the combo is
    // stepped twice.
    add_line(in_board, in_horizontal, in_is_fever);
    add_line(in_board, in_vertical, in_is_fever);
    return true;
}

void util_tile_break_add_score::add_line(tile_list& in_board, std::uint32_t in_size, bool in_is_fever) const {
    const std::uint32_t one = points(in_is_fever ? score_enum::TYPE_FEVER_ONE_TILE : score_enum::TYPE_ONE_TILE);
    std::uint32_t total = 0;
    std::int32_t kind = 0;
    if (tile_enum::MATCH_COUNT_3 == in_size) {
        total = 3 * one;
        kind = tile_enum::MATCH_TILE_3;
    } else if (tile_enum::MATCH_COUNT_4 == in_size) {
        total = 4 * one + points(in_is_fever ? score_enum::TYPE_FEVER_ADD_TILE_4 : score_enum::TYPE_ADD_TILE_4);
        kind = tile_enum::MATCH_TILE_4;
    } else if (tile_enum::MATCH_COUNT_5 == in_size) {
        total = 5 * one + points(in_is_fever ? score_enum::TYPE_FEVER_ADD_TILE_5 : score_enum::TYPE_ADD_TILE_5);
        kind = tile_enum::MATCH_TILE_5;
    } else {
        // Sizes below 3 add nothing, which lets the caller pass both directions without testing
        // them.
        return;
    }
    in_board.owner()->add_score(total, kind);
    in_board.owner()->add_combo(static_cast<std::uint32_t>(kind));
}

}  // namespace stages::game::tile::util::tile_break
