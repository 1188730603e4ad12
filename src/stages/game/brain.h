#pragma once
// The run controller: it owns the run's play state machine, its play
// states (through the run owner) and the run's data, and is the one place
// that says which play states count as which mode of the run. It also works out what the board and the boosters ask of
// the run: the tile in the heroine's way, the chapter rows of the stage,
// the creature kind the tile-minus booster bans and the rows of the magic
// dice.
//
// Not to be confused with the heroine's movement record, which is
// obj::character::hero::brain.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "common_lib/state/state_machine.h"
#include "logic/tile/tile_enum.h"
#include "runtime/core/timers.h"
#include "stages/game/ibrain.h"

namespace obj::tile {
class tile;
}
namespace obj::character::hero {
class ihero;
}
namespace stages::game::tile {
class tile_list;
}
namespace stages::game::chapter {
class chapter_data;
}

namespace stages::game {

class stage_field;
class game_data;

class brain : public ibrain {
public:
    // The play states run for the game screen and work on it.
    using play_state_machine = common_lib::state::state_machine<stage_field>;
    using play_state = play_state_machine::state_type;
    // The game screen's controller: its machine runs the play states on it.
    explicit brain(stage_field& in_screen);
    // A controller apart from any screen, for its queries and its run data:
    // its machine keeps the changes of state and runs no state.
    brain();
    ~brain();
    brain(const brain&) = delete;
    brain& operator=(const brain&) = delete;

    bool is_ready_mode() override;
    bool is_normal_mode() override;
    bool is_struggle_mode() override;
    bool is_fastup_mode() override;
    bool is_time_stop_mode() override;
    bool is_tile_breaker_mode() override;
    bool is_fever_mode() override;
    bool is_end_mode() override;
    bool is_result_mode() override;
    bool is_run_over_mode() override;
    bool is_enable_hero_move_mode() override;
    bool is_enable_tile_move_mode() override;
    bool is_enable_hero_absorb_coin_mode() override;
    bool is_stop_near_guide_mode() override;
    bool is_enable_use_item_mode() override;
    // Leaving the application does not pause the run.
    bool is_dont_show_pause_popup_mode();
    // A ready state, or the survival bridge walk or lobby wait.
    bool is_survival_ready_mode();

    // Chooses and enters the run's opening state; true.
    bool set_start_game_state();

    // The first board or special tile that overlaps the heroine's contact
    // box, looked for in her row and the row ahead, left column first; none
    // when either is missing or the board does not reach her yet.
    obj::tile::tile* find_collision_tile(obj::character::hero::ihero* in_hero, tile::tile_list* in_board);

    // The chapter row at that position of the current stage's chapter list.
    const chapter::chapter_data* get_chapter_data(std::uint32_t in_level) const;
    std::uint32_t calc_current_chapter_remain_dist() override;

    std::optional<tile_count_dic> get_enable_tile_count_dic() const override;
    // The most frequent creature kind of the stage's chapters that is not a
    // mission tile; TILE_NONE when there is none.
    logic::tile::tile_index find_ban_tile() const;

    // Owes the run three magic dice, at about a quarter, a half and three
    // quarters of the stage.
    bool make_magic_dice_row();
    bool check_need_make_magic_dice() override;

    // Schedules the tile-breaker sweep with those settings; it takes over
    // 1 ms later, between frames, unless the run has ended meanwhile.
    // Refused during a sweep or fever, once the run has ended, and when
    // asked to check and the stage's mission is not met.
    bool start_tile_breaker_mode(bool in_need_check, bool in_mission_clear, bool in_zigzag, bool in_effect,
                                 bool in_change_coin, std::uint32_t in_distance, std::uint32_t in_tile_score_entry,
                                 std::int32_t in_fever_entry, std::uint32_t in_row_score_entry);
    // The closing sweep of a met mission (checked first): zigzag, effects,
    // coins, no distance limit, fast-up tile score, mission-clear row score.
    bool start_mission_clear_sweep();
    // The sweep over the last rows of an arrival stage (unchecked).
    bool start_end_of_board_sweep();
    // Enters the fast-up sweep at once; refused once the run has ended, and
    // during fever unless forced.
    bool start_fastup_mode(bool in_forced = false);
    // The run has ended: a switch booked for later must not take it back
    // into play.
    void cancel_booked_switches();
    // A survival run with a dash distance asks for the start dash; true then
    // whether or not the sweep was granted.
    bool check_start_dash();

    // Uploads the settled result of the run to the game server and books it
    // on the device (the stage's and world's stars, best score, gold, a
    // survival run's total); false, and nothing done, for a costume trial
    // or without a current stage or run data.
    bool update_data_after_game_end();

    // Drops the machine and the run data without running the current
    // state's exit.
    bool clear();

    // None after clear.
    play_state_machine* state_machine() { return state_machine_.get(); }
    stages::game::game_data* game_data() { return game_data_.get(); }
    // The run data for the result screens and offers that keep it while
    // they show; none after clear.
    std::shared_ptr<stages::game::game_data> shared_game_data() const { return game_data_; }

private:
    bool current_state_is_one_of(std::initializer_list<const play_state*> in_states) const;
    // Adds a survival run's settled score to the stored survival total and
    // hands it on as the season's league score.
    void add_survival_total_score(double in_total_score);
    // Whether the stage's mission is met, so that the closing sweep may run.
    bool is_enable_start_tile_breaker_mode();

    std::unique_ptr<play_state_machine> state_machine_;
    std::shared_ptr<stages::game::game_data> game_data_;
    rt::timer_handle tile_breaker_timer_;
};

}  // namespace stages::game
