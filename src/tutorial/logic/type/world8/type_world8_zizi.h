#pragma once
// The first clear of world 8's stage where Zizi's trail is found: the
// heroine and her companions talk it over, and the party runs on to the
// result, no narration after. Told once (its help flag, set at the last
// step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world8 {

class type_world8_zizi : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_SAY = 1;
    static constexpr std::uint32_t STEP_RUN = 12;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 13;
    static constexpr std::uint32_t STEP_END = 14;

    explicit type_world8_zizi(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world8
