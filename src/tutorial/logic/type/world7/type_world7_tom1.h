#pragma once
// The first clear of world 7's stage where Tom hides: the snowman with the
// cold heart shows himself for a moment before the startled friends, says
// two lines and melts back into the snow; the friends wonder, run off the
// top, and a narration closes the scene. Told once (its help flag, set at
// the last step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_tom1 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_TOM_APPEAR = 1;
    static constexpr std::uint32_t STEP_TOM_DISAPPEAR = 8;
    static constexpr std::uint32_t STEP_RUN = 18;
    static constexpr std::uint32_t STEP_NARRATION = 19;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 21;
    static constexpr std::uint32_t STEP_END = 22;

    explicit type_world7_tom1(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
