#pragma once
// World 4's boss beaten for the first time: in the end scene Zerizov
// fades in above the watch, talks with the heroine and takes it away, and
// the party runs on to the narration that closes the world. Told once
// (its help flag).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world4 {

class type_world4_end : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_ZERIZOV_APPEAR = 4;
    static constexpr std::uint32_t STEP_ZERIZOV_DISAPPEAR = 12;
    static constexpr std::uint32_t STEP_RUN = 16;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 21;
    static constexpr std::uint32_t STEP_END = 22;

    explicit type_world4_end(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world4
