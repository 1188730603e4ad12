#pragma once
// World 6's boss stage started: the heroine and Lily walk in from below
// the screen, she says one line and the run starts. It marks nothing, so
// it opens every start of that stage until the world's end story is told.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_end_ready : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_SAY = 1;
    static constexpr std::uint32_t STEP_START_RUN = 2;
    static constexpr std::uint32_t STEP_END = 3;

    explicit type_world6_end_ready(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world6
