#pragma once
// Tom's last visit: he stands over the compass he kept, talks until his
// heart turns warm, and gives the heroine the compass, which glides up to
// her and fades into her keeping; he says goodbye and fades, the friends
// talk, run off the top, and a narration closes the scene. Told once.
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_tom4 : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_TOM_WARM = 6;
    static constexpr std::uint32_t STEP_MOVE_COMPASS = 22;
    static constexpr std::uint32_t STEP_HIDE_COMPASS = 23;
    static constexpr std::uint32_t STEP_TOM_DISAPPEAR = 27;
    static constexpr std::uint32_t STEP_RUN = 36;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 39;
    static constexpr std::uint32_t STEP_END = 40;

    explicit type_world7_tom4(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
