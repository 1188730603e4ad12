#pragma once
// What the heroine says on the survival result about the player's standing:
// the bubble text, whether her crown shows and whether the card suggestion
// is due, from the ranks before and after the run.
#include <cstdint>

#include "logic/lang/lang_enum.h"

namespace stages::game::result::survival {

struct ranking_reaction {
    struct facts {
        std::uint32_t group_rank = 0;
        std::uint32_t prev_group_rank = 0;
        std::uint32_t world_rank = 0;
        std::uint32_t prev_world_rank = 0;
        // The run matched or beat the season score.
        bool is_best = false;
    };

    std::int32_t text = logic::lang::lang_enum::TXT_SURVIVAL_BUBBLE_MSG7;
    // The places climbed that the text names ("{0}"); 0 when it names none.
    std::int64_t climb = 0;
    bool show_crown = false;
    bool suggest_card = false;

    static ranking_reaction of(const facts& in_facts);
};

}  // namespace stages::game::result::survival
