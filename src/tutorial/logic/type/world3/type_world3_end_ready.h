#pragma once
// Before every run of world 3's boss stage until world 3 is won: Zizi
// walks in where the heroine would stand, is startled and runs off, and
// the heroine gives chase before the run proper starts. It marks nothing:
// world 3's end-result story marks it, once the boss is beaten.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world3 {

class type_world3_end_ready : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_NARRATION = 1;
    static constexpr std::uint32_t STEP_ZIZI_SAY = 2;
    static constexpr std::uint32_t STEP_ZIZI_RUNAWAY = 3;
    static constexpr std::uint32_t STEP_KOLU_SAY = 4;
    static constexpr std::uint32_t STEP_KOLU_CHASE_ZIZI_TOP = 5;
    static constexpr std::uint32_t STEP_START_RUN = 6;
    static constexpr std::uint32_t STEP_END = 7;

    explicit type_world3_end_ready(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;
};

}  // namespace tutorial::logic::type::world3
