#pragma once
// The first clear of world 7's stage where Charlie waits: the startled
// friends meet him standing in the end scene, he tells them of the storm's
// heart and steps aside to let them pass; the party runs off the top and a
// narration closes the scene. Told once (its help flag, set at the last
// step).
#include <cstdint>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world7 {

class type_world7_charlie : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_KOLU_AND_FRIENDS_QUESTION = 1;
    static constexpr std::uint32_t STEP_CHARLIE_MOVE = 28;
    static constexpr std::uint32_t STEP_RUN = 29;
    static constexpr std::uint32_t STEP_SHOW_RESULT = 32;
    static constexpr std::uint32_t STEP_END = 33;

    explicit type_world7_charlie(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
