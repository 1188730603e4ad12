#pragma once
// Which tip a lost run earns: by how the run ended, the stage's global
// level, its missions and how often in a row the player has failed it.
#include <cstdint>
#include <optional>

#include "logic/help/help_enum.h"

namespace stages::game::state::game_end {

struct fail_tip {
    // What the tip is chosen from.
    struct facts {
        std::uint32_t fail_reason = 0;
        // -1 without a current stage.
        std::int32_t stage_lv = -1;
        // The consecutive failures, the one just counted included.
        std::uint32_t fail_count = 0;
        bool use_move_limit = false;
        // Mission progress 0..1; -1 when the tile is no mission of the stage.
        double lock_progress = -1;
        double bread_progress = -1;
    };
    struct choice {
        logic::help::help_type type;
        // Shown again although the player has seen it.
        bool is_force = false;
    };

    // None when the run earns no tip.
    static std::optional<choice> choose(const facts& in_facts);
};

}  // namespace stages::game::state::game_end
