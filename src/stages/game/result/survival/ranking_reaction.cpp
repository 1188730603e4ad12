/*
 * Turns the ranks before and after a run into one bubble text, the places climbed, a crown flag
 * and a card flag. It reads only the facts passed in, and the first matching case picks the text.
 */
#include "stages/game/result/survival/ranking_reaction.h"

namespace stages::game::result::survival {

ranking_reaction ranking_reaction::of(const facts& in_facts) {
    using logic::lang::lang_enum;
    // Smaller ranks are better, so 12 to 9 is a climb of 3. Widening to signed 64 bits first keeps
    // 9 to 12 at -3, where unsigned subtraction would wrap to a huge climb.
    const std::int64_t group_climb =
        static_cast<std::int64_t>(in_facts.prev_group_rank) - static_cast<std::int64_t>(in_facts.group_rank);
    const std::int64_t world_climb =
        static_cast<std::int64_t>(in_facts.prev_world_rank) - static_cast<std::int64_t>(in_facts.world_rank);
    const bool group_top = 1 == in_facts.group_rank;
    const bool world_top = 1 == in_facts.world_rank;
    ranking_reaction out;
    out.show_crown = in_facts.is_best && (group_top || world_top);
    out.suggest_card = 0 >= group_climb && 0 >= world_climb;
    // A group climb hides a world climb, and either hides a best score; with no match the default
    // text and climb 0 stay.
    if (0 < group_climb) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG1;
        out.climb = group_climb;
    } else if (0 < world_climb) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG2;
        out.climb = world_climb;
    } else if (in_facts.is_best && group_top && world_top) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG3;
    } else if (in_facts.is_best && world_top) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG4;
    } else if (in_facts.is_best && group_top) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG5;
    } else if (in_facts.is_best) {
        out.text = lang_enum::TXT_SURVIVAL_BUBBLE_MSG6;
    }
    return out;
}

}  // namespace stages::game::result::survival
