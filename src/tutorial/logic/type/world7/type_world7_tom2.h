#pragma once
// Tom's second visit: he waits in the end scene from the start, speaks
// around a narration and leaves before the companions answer; the party
// runs off the top and a narration closes it. Told once.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_tom2 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_TOM_SAY = 1;
    static constexpr std::uint32_t STEP_TOM_DISAPPEAR = 5;
    static constexpr std::uint32_t STEP_RUN = 9;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 12;
    static constexpr std::uint32_t STEP_END = 13;

    explicit type_world7_tom2(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
