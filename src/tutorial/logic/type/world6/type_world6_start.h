#pragma once
// World 6 reached on the map: the heroine's dream is told first, in the
// prologue screen's world 6 pictures; back on the map the companions
// stand beside her for a short talk, and the story closes on the start
// info of the world's first stage. Told once: the flag is set as the
// story starts, so leaving it half way does not tell it again.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world6 {

class type_world6_start : public table_script {
public:
    static constexpr std::uint32_t STEP_SHOW_CARTOON = 0;
    static constexpr std::uint32_t STEP_END_CARTOON = 1;
    static constexpr std::uint32_t STEP_NARRATION = 2;
    static constexpr std::uint32_t STEP_NARRATION2 = 12;
    static constexpr std::uint32_t STEP_NARRATION_END = 13;
    static constexpr std::uint32_t STEP_SHOW_START_INFO = 14;
    static constexpr std::uint32_t STEP_END = 15;

    explicit type_world6_start(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world6
