#pragma once
// The first clear of world 8's stage where the witch waits: she fades in
// before the startled friends and tells them, around one narration, what
// Zizi came to wish for; she lights their way and fades, the party runs
// off the top, and a narration closes the scene before the result. Told once (its help
// flag, set at the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world8 {

class type_world8_witch : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_WITCH_APPEAR = 1;
    static constexpr std::uint32_t STEP_NARRATION = 5;
    static constexpr std::uint32_t STEP_WITCH_DISAPPEAR = 32;
    static constexpr std::uint32_t STEP_RUN = 36;
    static constexpr std::uint32_t STEP_NARRATION2 = 37;
    static constexpr std::uint32_t STEP_NARRATION_END = 38;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 39;
    static constexpr std::uint32_t STEP_END = 40;

    explicit type_world8_witch(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world8
