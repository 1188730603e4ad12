#pragma once
// World 5 opens on the map: after the heroine's walk to her new stage,
// the narration brings a voice out of the river's fog, Torung's; a long
// talk with the heroine and the cook, a start of surprise for the whole
// group, the closing narration, and the first stage's start info opens.
// Told once: the flag is set at the last step, so a story left half way
// plays again from its start.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world5 {

class type_world5_start : public table_script {
public:
    static constexpr std::uint32_t STEP_KOLU_MOVE = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_TORUNG_SAY = 4;
    static constexpr std::uint32_t STEP_KOLU_AND_FRIENDS_QUESTION = 24;
    static constexpr std::uint32_t STEP_NARRATION4 = 31;
    static constexpr std::uint32_t STEP_NARRATION_END = 33;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 34;
    static constexpr std::uint32_t STEP_END = 35;

    explicit type_world5_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world5
