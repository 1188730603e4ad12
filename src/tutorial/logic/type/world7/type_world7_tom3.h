#pragma once
// Tom's third visit: as the second, but the lock killer answers the
// narration after he has gone, and three narrations close the scene once
// the party has run off the top. Told once.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_tom3 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_TOM_SAY = 1;
    static constexpr std::uint32_t STEP_TOM_DISAPPEAR = 5;
    static constexpr std::uint32_t STEP_RUN = 10;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 15;
    static constexpr std::uint32_t STEP_END = 16;

    explicit type_world7_tom3(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
