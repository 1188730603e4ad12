#pragma once
// Runs the scripted tutorials and story cut-scenes, one at a time: the
// running type and step, the moves the board may make in it, and the three
// trigger points (the world map shown, a stage started, a stage cleared)
// that decide whether a story starts. Once-only stories rest on the help
// flags: a trigger starts a story only while its flag is unset, and the
// story's own script sets it in its last step. The running tutorial is
// never stored, so after a restart the trigger decides again.
//
// While a tutorial runs, its overlay lies on the tutorial layer and its
// touch mask just below it; both go when it ends. A type starts only when
// a script was given for it; the scripts give themselves when the program
// starts (add_script).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "logic/help/itutorial_manager.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/logic/type/type_abstract.h"

namespace logic::reward {
class reward_data;
}

namespace tutorial::ui {
class tutorial;
class gpu_mask;
}  // namespace tutorial::ui

namespace tutorial::logic {

class tutorial_manager : public rt::event_dispatcher, public ::logic::help::itutorial_manager {
    struct guard {};

public:
    static constexpr const char* EVENT_CHANGE_TUTORIAL_STATE = "event_change_tuto_state";

    // Makes the script of a type on the overlay that runs it.
    using script_factory = std::function<std::unique_ptr<type::type_abstract>(ui::tutorial&)>;

    explicit tutorial_manager(guard) {}
    ~tutorial_manager() override;

    static tutorial_manager& getInstance();

    // The script of a type, given once when the program starts.
    static void add_script(std::uint32_t in_type, script_factory in_factory);
    static bool has_script(std::uint32_t in_type);
    // The script of the type on that overlay; null for a type without one.
    static std::unique_ptr<type::type_abstract> make_script(std::uint32_t in_type, ui::tutorial& in_tutorial);

    // False for type 0, for a type without a script and while a tutorial
    // runs; otherwise the type runs from step 0.
    bool start(std::uint32_t in_type, rt::payload in_info = {});
    bool show(std::uint32_t in_step, rt::payload in_data = {}) override;
    // Past the script's last step the tutorial ends. With a delay the step
    // comes on a timer that dies with the tutorial.
    bool next_step(double in_delay_ms = 0, rt::payload in_data = {}) override;
    // False when none runs. Never sets a help flag.
    bool end() override;
    void dispatch_state_change_event(std::uint32_t in_state);
    [[nodiscard]] rt::subscription listen_state_change(
        std::function<void(const ::logic::help::tutorial_state_change&)> in_fn) override;

    bool is_playing(std::uint32_t in_type = 0) const override;
    bool is_playing_game_tuto() const override;
    bool is_playing_drag_tuto() const;
    // Whether the running step waits for the screen below to take it on.
    bool is_waiting_for_screen() const;
    // Whether the running step's guided move is a match it teaches.
    bool is_teaching_match() const;
    bool is_tile_swap_info_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y, std::uint32_t in_move_dir) const;
    bool is_tile_highlight_info_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y) const;
    std::uint32_t current_type() const override { return current_type_; }
    std::uint32_t current_step() const override { return current_step_; }
    // The running script; null while none runs.
    type::type_abstract* script() const;
    // The overlay and the mask of the running tutorial; null while none runs.
    ui::tutorial* tutorial() const { return tutorial_.get(); }
    ui::gpu_mask* gpu_mask() const { return gpu_mask_.get(); }

    void set_swap_info(const std::vector<tile_swap_guide_data>& in_guides);
    // The moves the running step allows; empty when none.
    std::vector<tile_swap_guide_data> swap_guides() const {
        return tile_swap_info_vec_ ? *tile_swap_info_vec_ : std::vector<tile_swap_guide_data>{};
    }
    void reset_swap_info();
    bool set_highlight_info(std::uint32_t in_tile_x, std::int32_t in_tile_y);
    // False when no cell was ever set; else the cell goes back to (0, 0).
    bool reset_highlight_info();

    bool check_start_story_when_world_start(const ::logic::world::data::world_data* in_world,
                                            std::int32_t in_stage_index, std::int32_t in_stage_lv);
    bool check_start_story_when_game_ready(const ::logic::world::data::world_data* in_world,
                                           std::int32_t in_stage_index) override;
    // in_reward: the stage's first-clear reward, null when none is paid.
    bool check_start_story_when_world_end(const ::logic::world::data::world_data* in_world,
                                          std::int32_t in_stage_index, std::int32_t in_stage_lv,
                                          const ::logic::reward::reward_data* in_reward);

private:
    // Starts the story of a help type unless its flag is set.
    bool start_story(std::uint32_t in_help_type);
    void show_now(std::uint32_t in_step, const rt::payload& in_data);
    // Builds the overlay and the mask on their layers; false without them.
    bool make_overlay();
    // Clears the overlay and the mask and takes them off the screen.
    void drop_overlay();

    std::shared_ptr<ui::tutorial> tutorial_;
    std::shared_ptr<ui::gpu_mask> gpu_mask_;
    std::optional<std::vector<tile_swap_guide_data>> tile_swap_info_vec_;
    std::optional<std::pair<std::uint32_t, std::int32_t>> tile_highlight_info_;
    std::uint32_t current_type_ = 0;
    std::uint32_t current_step_ = 0;
    std::vector<rt::timer_handle> step_timers_;
};

}  // namespace tutorial::logic
