#pragma once
// Survival mode opened by a stage's first clear: in the end scene a ghost
// with a flag tells the heroine and her friends of the endless bridge; the
// success screen then leads straight into a first survival run, where the
// talk goes on on the bridge and ends at the survival lobby. Nothing is
// recorded: only the first clear carries the reward that starts it.
#include <array>
#include <cstdint>

#include "tutorial/logic/type/step_row.h"
#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::survival {

// The rows are made with the script: the bridge's speakers stand at
// heights counted from the foot of the screen, known only once it is laid
// out. They are a base of their own so they exist before the table runner.
struct survival_mode_rows {
    survival_mode_rows();
    std::array<step_row, 30> rows;
};

class type_survival_mode : private survival_mode_rows, public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_GHOST_APPEAR = 1;
    static constexpr std::uint32_t STEP_GHOST_SAY = 5;
    static constexpr std::uint32_t STEP_GHOST_DISAPPEAR = 13;
    static constexpr std::uint32_t STEP_NARRATION = 15;
    static constexpr std::uint32_t STEP_SHOW_RESULT_UI = 17;
    // The survival stage's bridge walk goes on from here.
    static constexpr std::uint32_t STEP_BRIDGE_KOLU_SAY = 18;
    static constexpr std::uint32_t STEP_BRIDGE_GHOST_SAY = 19;
    static constexpr std::uint32_t STEP_BRIDGE_COOK_SAY = 24;
    static constexpr std::uint32_t STEP_NARRATION2 = 27;
    static constexpr std::uint32_t STEP_SHOW_READY_UI = 29;
    static constexpr std::uint32_t STEP_END = 30;

    explicit type_survival_mode(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::survival
