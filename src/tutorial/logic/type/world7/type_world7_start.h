#pragma once
// World 7 reached on the map: after the heroine's walk to her new stage,
// two narrations and a short talk with the companions beside her, two
// more narrations, and the first stage's start info opens. Told once: the
// flag is set at the last step, so a story left half way plays again.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_start : public table_script {
public:
    static constexpr std::uint32_t STEP_KOLU_MOVE = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_NARRATION3 = 9;
    static constexpr std::uint32_t STEP_NARRATION_END = 11;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 12;
    static constexpr std::uint32_t STEP_END = 13;

    explicit type_world7_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
