#pragma once
// World 2 reached on the map: the heroine's friends gather beside her, the
// world's ghost glides up and talks with them, and the story closes on
// the start info of the world's first stage. Told once (its help flag).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world2 {

class type_world2_start : public table_script {
public:
    static constexpr std::uint32_t STEP_KOLU_MOVE = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_GHOST_APPEAR = 2;
    static constexpr std::uint32_t STEP_NARRATION_END = 16;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 17;
    static constexpr std::uint32_t STEP_END = 18;

    explicit type_world2_start(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world2
