#pragma once
// The first clear of world 6's stage where Penny waits: the ghost who
// carries the dream letters fades in, Lily flies to her side, and Penny
// tells of the letters the nightmare keeps from the sleepers; she fades
// away and the party runs on to the result, Lily staying behind. Told once
// (its help flag, set at the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_penny : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_GHOST_APPEAR = 1;
    static constexpr std::uint32_t STEP_LILY_MOVE = 6;
    static constexpr std::uint32_t STEP_GHOST_DISAPPEAR = 41;
    static constexpr std::uint32_t STEP_RUN = 46;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 47;
    static constexpr std::uint32_t STEP_END = 48;

    explicit type_world6_penny(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world6
