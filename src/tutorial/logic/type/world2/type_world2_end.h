#pragma once
// World 2's boss beaten for the first time: in the end scene the friends
// find the gold box, the heroine carries it off and the narration closes
// the world. Told once (its help flag).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world2 {

class type_world2_end : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_RUN = 4;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 8;
    static constexpr std::uint32_t STEP_END = 9;

    explicit type_world2_end(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world2
