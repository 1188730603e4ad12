#pragma once
// World 4 reached on the map: the friends line up behind the heroine,
// Zerizov appears above her and tells of the field he keeps, and the
// story closes on the start info of the world's first stage. Told once
// (its help flag).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world4 {

class type_world4_start : public table_script {
public:
    static constexpr std::uint32_t STEP_KOLU_MOVE = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_ZERIZOV_APPEAR = 6;
    static constexpr std::uint32_t STEP_ZERIZOV_DISAPPEAR = 31;
    static constexpr std::uint32_t STEP_NARRATION_END = 36;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 37;
    static constexpr std::uint32_t STEP_END = 38;

    explicit type_world4_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world4
