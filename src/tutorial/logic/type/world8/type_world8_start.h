#pragma once
// World 8 reached on the map: after the heroine's walk to her new stage,
// two narrations, a line from each of the three, one more narration, and
// the first stage's start info opens. Told once: the flag is set at the
// last step, so a story left half way plays again.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world8 {

class type_world8_start : public table_script {
public:
    static constexpr std::uint32_t STEP_KOLU_MOVE = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_KOLU_SAY = 3;
    static constexpr std::uint32_t STEP_NARRATION_END = 7;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 8;
    static constexpr std::uint32_t STEP_END = 9;

    explicit type_world8_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world8
