/*
 * Picks at most one tip for a lost run, purely from the facts passed in. The way the run ended
 * decides first; a run caught by the chaser or ended without a death is then sorted by level
 * range, mission and failures. The ranges do not overlap, and a level between them, such as 90,
 * earns nothing.
 */
#include "stages/game/state/game_end/fail_tip.h"

#include "logic/enums.h"

namespace stages::game::state::game_end {

namespace {

using logic::help::help_enum;

bool in_range(std::int32_t in_lv, std::int32_t in_first, std::int32_t in_last) {
    return in_first <= in_lv && in_lv <= in_last;
}

// An arrival without a star, or caught by the chaser: tips on moving tiles
// and on the stage's missions, each once the stage has beaten the player
// often enough.
std::optional<fail_tip::choice> choose_for_stuck(const fail_tip::facts& in_facts) {
    const std::int32_t lv = in_facts.stage_lv;
    const std::uint32_t fails = in_facts.fail_count;
    // -1 marks a missing mission, so a progress of 0 still counts as having one.
    const bool has_lock = -1 != in_facts.lock_progress;
    const bool has_bread = -1 != in_facts.bread_progress;
    if (in_range(lv, 30, 60)) {
        if (fails >= 3) return fail_tip::choice{help_enum::TYPE_TILE_DRAG1, true};
        return std::nullopt;
    }
    if (in_range(lv, 61, 80)) {
        // Without a move limit these levels earn no tip, however often they were lost.
        if (in_facts.use_move_limit && fails >= 2) return fail_tip::choice{help_enum::TYPE_TILE_DRAG2, true};
        return std::nullopt;
    }
    if (in_range(lv, 101, 114)) {
        if (has_lock && fails >= 2) return fail_tip::choice{help_enum::TYPE_TIP_LOCK, true};
        return std::nullopt;
    }
    if (in_range(lv, 115, 130)) {
        if (!(has_lock || has_bread) || fails < 2) return std::nullopt;
        // With both missions the tip goes to the one further behind: lock 0.4 against bread 0.7
        // gives the lock tip. A tie gives the bread tip.
        if (has_lock && has_bread)
            return fail_tip::choice{
                in_facts.lock_progress < in_facts.bread_progress ? help_enum::TYPE_TIP_LOCK : help_enum::TYPE_TIP_BREAD,
                true};
        return fail_tip::choice{has_lock ? help_enum::TYPE_TIP_LOCK : help_enum::TYPE_TIP_BREAD, true};
    }
    return std::nullopt;
}

}  // namespace

std::optional<fail_tip::choice> fail_tip::choose(const facts& in_facts) {
    switch (in_facts.fail_reason) {
        case logic::enums::DEAD_REASON_NONE:
        case logic::enums::DEAD_REASON_CHASER: return choose_for_stuck(in_facts);
        // Offered from the first failure on, but forced on a player who has seen it only from the
        // third.
        case logic::enums::DEAD_REASON_MONSTER: return choice{help_enum::TYPE_MONSTER, in_facts.fail_count >= 3};
        default: return std::nullopt;
    }
}

}  // namespace stages::game::state::game_end
