#pragma once
// World 1's boss beaten for the first time: the companions talk the
// heroine on to the next world, and the story is marked as told.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world1 {

class type_world1_end : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_RUN = 7;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 8;
    static constexpr std::uint32_t STEP_END = 9;

    explicit type_world1_end(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world1
