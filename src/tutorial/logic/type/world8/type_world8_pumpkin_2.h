#pragma once
// The second pumpkin of world 8, met at the end of its stage: it fades in
// before the startled friends, talks, wonders at them itself, says one
// more line and fades; the friends wonder in turn, talk, and run on to the
// result. Told once (its own help flag, set at the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world8 {

class type_world8_pumpkin_2 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_PUMPKIN_APPEAR = 1;
    static constexpr std::uint32_t STEP_PUMPKIN_QUESTION = 12;
    static constexpr std::uint32_t STEP_PUMPKIN_DISAPPEAR = 14;
    static constexpr std::uint32_t STEP_RUN = 20;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 21;
    static constexpr std::uint32_t STEP_END = 22;

    explicit type_world8_pumpkin_2(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world8
