#pragma once
// The check panel of a failed stage run: either the caught message alone,
// or the check list of the stage's targets against the run's result. One
// panel serves the whole program; the fail form and the revival offer each
// place it on themselves when they show, so it stands on whichever showed
// last. It takes no touches.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "stages/game/result/fail/mission/detail_list_gpu.h"
#include "stages/game/result/fail/mission/fail_msg_gpu.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game

namespace stages::game::result::fail::mission {

class mission_gpu : public rt::container {
public:
    static constexpr double WIDTH = fail_msg_gpu::WIDTH;
    static constexpr double LIST_X = 40;
    static constexpr double LIST_Y = 40;
    static constexpr double MSG_Y = 20;

    static mission_gpu& getInstance();
    // The instance as a child to place on a form.
    static std::shared_ptr<mission_gpu> shared();

    // False when a record is missing; otherwise the caught message (for a
    // run the heroine was caught in, when asked to show it) or the filled
    // check list, and true.
    bool set_info(const game_data* in_game_data, const logic::game::game_end_data* in_game_end_data,
                  bool in_need_show_dead_by_enemy = true);
    // Reasons in which the heroine was caught: a monster, the chaser or a wall.
    static bool is_dead_by_enemy(std::uint32_t in_fail_reason);
    // Hides the message and the list and drops the records.
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Releases the message and the list; true. They are made again on the
    // next fill.
    bool clear();

    const std::shared_ptr<fail_msg_gpu>& fail_msg() const { return fail_msg_; }
    const std::shared_ptr<detail_list_gpu>& detail_list() const { return detail_list_; }

private:
    mission_gpu();
    void make_parts();

    std::shared_ptr<fail_msg_gpu> fail_msg_;
    std::shared_ptr<detail_list_gpu> detail_list_;
    const game_data* game_data_ = nullptr;
    const logic::game::game_end_data* game_end_data_ = nullptr;
    bool need_show_dead_by_enemy_ = true;
};

}  // namespace stages::game::result::fail::mission
