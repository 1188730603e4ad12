#pragma once
// World 3 opens on the map: Zizi the rabbit meets the heroine at the
// gate, takes the gold box she carries and runs off; her companions talk,
// a bridge is laid, the group walks to the world's first stage, the
// narration names the world and the first stage's start info opens.
// Told once: the flag is set at the last step, so a story left half way
// plays again from its start.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world3 {

class type_world3_start : public table_script {
public:
    static constexpr std::uint32_t STEP_NARRATION = 0;
    static constexpr std::uint32_t STEP_KOLU_SAY5 = 9;
    static constexpr std::uint32_t STEP_ZIZI_WALK = 10;
    static constexpr std::uint32_t STEP_ZIZI_WALK_OUT = 13;
    static constexpr std::uint32_t STEP_USE_ITEM_BRIDGE = 19;
    static constexpr std::uint32_t STEP_KOLU_WALK = 23;
    static constexpr std::uint32_t STEP_LAST_NARRATION = 24;
    static constexpr std::uint32_t STEP_LAST_NARRATION_END = 26;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 27;
    static constexpr std::uint32_t STEP_END = 28;

    explicit type_world3_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world3
