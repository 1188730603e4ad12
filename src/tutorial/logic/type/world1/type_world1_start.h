#pragma once
// The first stage of world 1 as a lesson, played every time that stage is
// started: the heroine walks in and meets her two companions, the chaser
// shows up behind her, then the run starts with the guide beside it,
// teaching that she runs by herself and, in six lessons at eight guided
// swaps, how to move the creatures out of her way; at the goal her
// companions come back and the narration closes the story. The last
// stretch's line names the goal, so it shows once the goal stands on the
// screen.
#include <cstdint>

#include "runtime/events/event_dispatcher.h"
#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::world1 {

class type_world1_start : public table_script {
public:
    static constexpr std::uint32_t STEP_WILL_BE_START = 0;
    static constexpr std::uint32_t STEP_FRIENDS_RUN_DOWN = 3;
    static constexpr std::uint32_t STEP_START_RUN = 21;
    static constexpr std::uint32_t STEP_AUTO_MOVE = 24;
    static constexpr std::uint32_t STEP_MOVE_WAY = 25;
    static constexpr std::uint32_t STEP_MOVE_WAY_2 = 26;
    static constexpr std::uint32_t STEP_MATCHING_TILE_2 = 27;
    static constexpr std::uint32_t STEP_MATCHING_TILE6_4 = 44;
    static constexpr std::uint32_t STEP_RESULT_READY = 45;
    static constexpr std::uint32_t STEP_RESULT_RUN = 52;
    static constexpr std::uint32_t STEP_RESULT_SHOW_RESULT = 56;
    static constexpr std::uint32_t STEP_END = 57;

    explicit type_world1_start(ui::tutorial& in_tutorial);

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;

private:
    void show_goal_line();

    // Heard during the last stretch until the goal comes into view.
    rt::subscription goal_listener_;
};

}  // namespace tutorial::logic::type::world1
