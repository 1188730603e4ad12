/*
 * Steers one run: it owns the play state machine and the run's game data, answers what the current
 * state permits, and picks the next state at the start, for a sweep and for a speed-up. The mode
 * queries compare the current state with fixed sets, and the transition methods use them as
 * guards. A sweep is configured on its state first and entered a millisecond later through
 * tile_breaker_timer_. When the run is over, update_data_after_game_end books its result. clear
 * cancels the booked switch and drops both owned objects, after which the methods that need them
 * return early.
 */
#include "stages/game/brain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_end_data.h"
#include "logic/game/save_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/util/util.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/world/world_manager.h"
#include "obj/character/hero/ihero.h"
#include "runtime/io/local_store.h"
#include "obj/tile/tile.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/local_data.h"
#include "sound/SoundManager.h"
#include "stages/game/game_data.h"
#include "stages/game/state/fever/state_fever.h"
#include "stages/game/state/fever/state_fever_brake.h"
#include "stages/game/state/fever/state_fever_start.h"
#include "stages/game/state/game_end/reward/state_go_to_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"
#include "stages/game/state/game_end/reward_mint/state_go_to_gift_box.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/game_end/state_end_chaser_appear.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/game_end/state_take_bonus.h"
#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_running_appear.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_idle.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_surprise.h"
#include "stages/game/state/ready/state_item_appear.h"
#include "stages/game/state/ready/state_ready_backstep.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/ready/state_ready_survival_bridge_walk.h"
#include "stages/game/state/ready/state_start.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "runtime/core/loop.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/state/fastup/state_fastup_end.h"
#include "stages/game/state/state_charge.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_shield_card.h"
#include "stages/game/state/state_stop_near_guide.h"
#include "stages/game/state/state_struggle.h"
#include "stages/game/state/tile_breaker/state_tile_breaker.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/time_stop/state_time_stop_end.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode.h"
#include "stages/game/state/tutorial/state_tuto.h"
#include "stages/game/state/tutorial/state_tuto_play.h"
#include "stages/game/state/tutorial/state_tuto_stop_near_guide.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_walk.h"
#include "stages/game/state/tutorial/world6_start_nightmare/state_tuto_ready_kolu_and_lily_walk.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game {

namespace {

namespace ready = state::ready;
namespace chase = state::ready::chase;

// Null when no stage is current; the callers below test for that before they read chapters, goals
// or the index.
const logic::stage_data::data::stage_data* current_stage() {
    return logic::stage_data::stage_data_manager::getInstance().current_stage();
}

}  // namespace

brain::brain(stage_field& in_screen)
    : state_machine_(std::make_unique<play_state_machine>(in_screen)),
      game_data_(std::make_shared<stages::game::game_data>()) {}

// Without a stage field the machine is built bare; the game data starts fresh just as in the other
// constructor.
brain::brain()
    : state_machine_(std::make_unique<play_state_machine>()), game_data_(std::make_shared<stages::game::game_data>()) {}

// The run's play states (and what else lives for one run) are the run
// owner's: they go with the controller, so the next run starts from fresh ones.
brain::~brain() { common_lib::owner::end_run(); }

// Each mode is a fixed set of play states. A play state joins the sets of
// its modes when it is written; until then no current state belongs to
// them and their queries answer false.

bool brain::is_ready_mode() {
    return current_state_is_one_of({&ready::state_ready_chaser_appear::getInstance(),
                                    &ready::state_ready_run::getInstance(),
                                    &ready::state_ready_running_appear::getInstance(),
                                    &ready::state_item_appear::getInstance(),
                                    &ready::state_ready_backstep::getInstance(),
                                    &chase::state_ready_chase_kolu_run::getInstance(),
                                    &chase::state_ready_chase_zizi_idle::getInstance(),
                                    &chase::state_ready_chase_zizi_run::getInstance(),
                                    &chase::state_ready_chase_zizi_surprise::getInstance(),
                                    &chase::state_ready_chase_running_appear::getInstance()});
}

// Wider than is_ready_mode: the ordinary opening states count here too, because a survival run
// passes from its wait into state_ready_run.
bool brain::is_survival_ready_mode() {
    return is_ready_mode() || current_state_is_one_of({&ready::state_ready_survival_bridge_walk::getInstance(),
                                                       &ready::state_ready_survival::getInstance()});
}

// The start second counts as play: she may change column and tiles move.
bool brain::is_normal_mode() {
    return current_state_is_one_of({&state::state_play::getInstance(), &ready::state_start::getInstance()});
}

bool brain::is_struggle_mode() { return current_state_is_one_of({&state::state_struggle::getInstance()}); }

// The closing state counts as well, though the two differ elsewhere: state_fastup_end already lets
// the heroine and the tiles move, state_fastup does not.
bool brain::is_fastup_mode() {
    return current_state_is_one_of(
        {&state::fastup::state_fastup::getInstance(), &state::fastup::state_fastup_end::getInstance()});
}

bool brain::is_time_stop_mode() {
    return current_state_is_one_of({&state::time_stop::state_time_stop::getInstance(),
                                    &state::time_stop::state_time_stop_end::getInstance()});
}

bool brain::is_tile_breaker_mode() {
    return current_state_is_one_of({&state::tile_breaker::state_tile_breaker::getInstance()});
}

// The start and the brake belong to the fever, so a sweep is refused from the first of them until
// the brake has ended.
bool brain::is_fever_mode() {
    return current_state_is_one_of({&state::fever::state_fever_start::getInstance(), &state::fever::state_fever::getInstance(),
                                    &state::fever::state_fever_brake::getInstance()});
}

// Both states are also in the set of is_run_over_mode, so whenever this is true that one is true
// as well; the reverse does not hold.
bool brain::is_end_mode() {
    return current_state_is_one_of(
        {&state::game_end::state_end::getInstance(), &state::game_end::state_result::getInstance()});
}

bool brain::is_result_mode() { return current_state_is_one_of({&state::game_end::state_result::getInstance()}); }

// The widest of the closing sets, from the carpet to the result. It bars new sweeps and speed-ups,
// and a sweep already booked checks it again when its timer fires, so a state added to the closing
// sequence has to join this list or such a switch could pull the run back into play.
bool brain::is_run_over_mode() {
    namespace end = state::game_end;
    return current_state_is_one_of({&end::state_move_carpet::getInstance(),
                                    &end::state_end_chaser_appear::getInstance(),
                                    &end::state_end::getInstance(),
                                    &end::state_move_succ_hero::getInstance(),
                                    &end::state_move_succ_hero_with_reward::getInstance(),
                                    &end::state_move_fail_hero::getInstance(),
                                    &end::state_stop_hero::getInstance(),
                                    &end::state_take_bonus::getInstance(),
                                    &end::reward::state_meet_gift_box::getInstance(),
                                    &end::reward::state_show_reward::getInstance(),
                                    &end::reward::state_go_to_reward::getInstance(),
                                    &end::reward::state_show_reward_popup::getInstance(),
                                    &end::reward_mint::state_fall_gift_box::getInstance(),
                                    &end::reward_mint::state_go_to_gift_box::getInstance(),
                                    &end::state_result::getInstance()});
}

// Struggle is absent on purpose of the rule, not of the tiles: there the board may still move
// while she may not change column.
bool brain::is_enable_hero_move_mode() {
    return is_normal_mode() || is_time_stop_mode() || is_fever_mode() ||
           current_state_is_one_of({&state::state_charge::getInstance(), &state::fastup::state_fastup_end::getInstance(),
                                    &state::tutorial::state_tuto_play::getInstance()});
}

// Covers states in which the board goes on while she is held, such as the struggle, the shield
// card and the stop guides. The charge and the end of a speed-up are in both this set and the one
// for the heroine.
bool brain::is_enable_tile_move_mode() {
    return is_normal_mode() || is_time_stop_mode() || is_struggle_mode() || is_fever_mode() ||
           current_state_is_one_of({&state::state_charge::getInstance(), &state::state_shield_card::getInstance(),
                                    &state::state_stop_near_guide::getInstance(),
                                    &state::fastup::state_fastup_end::getInstance(),
                                    &state::tutorial::state_tuto::getInstance(),
                                    &state::tutorial::state_tuto_stop_near_guide::getInstance(),
                                    &state::tutorial::drag_mode::state_tuto_drag_mode::getInstance()});
}

// Narrower than the set in which she may move: time stop, the charge and the end of a speed-up let
// her change column but are not listed here.
bool brain::is_enable_hero_absorb_coin_mode() {
    return is_normal_mode() || is_fever_mode() || current_state_is_one_of({&state::tutorial::state_tuto_play::getInstance()});
}

bool brain::is_stop_near_guide_mode() {
    return current_state_is_one_of({&state::state_stop_near_guide::getInstance()});
}

// Built from the other queries, so a state added to normal, struggle, time stop or the near guide
// also opens the use of items. Fever and the speed-up are not part of it.
bool brain::is_enable_use_item_mode() {
    return is_normal_mode() || is_struggle_mode() || is_time_stop_mode() || is_stop_near_guide_mode();
}

bool brain::is_dont_show_pause_popup_mode() {
    return current_state_is_one_of(
        {&state::game_end::state_result::getInstance(), &ready::state_ready_survival::getInstance(),
         &state::game_end::reward::state_show_reward_popup::getInstance()});
}

// Chooses the opening of the run, and the first match wins: survival, then the story scenes, then
// chase, then the ordinary opening. The answer is true on every path, also when there is no
// machine or no data, so it does not tell whether a state was entered.
bool brain::set_start_game_state() {
    if (!state_machine_ || !game_data_) return true;
    game_data_->set_is_game_start(true);
    // Survival passes through here twice. The first call finds another state, takes the start flag
    // back and sends her over the bridge; the second comes while state_ready_survival is current,
    // keeps the flag and starts the run.
    if (game_data_->is_survival_mode()) {
        // The player pressed start in the survival wait.
        if (state_machine_->current_state() == &ready::state_ready_survival::getInstance()) {
            state_machine_->change_state(&ready::state_ready_run::getInstance());
            return true;
        }
        // Undoes the flag set above: the run does not count as started until the player leaves the
        // wait.
        game_data_->set_is_game_start(false);
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME, 0);
        state_machine_->change_state(&ready::state_ready_survival_bridge_walk::getInstance());
        return true;
    }
    // The opening lesson starts with its own scene.
    using E = ::tutorial::logic::tutorial_enum;
    // The story scenes are tested before the chase mode and the consecutive start, so a stage with
    // a pending scene plays it even when the run follows straight on another.
    const std::uint32_t story = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    if (E::TYPE_WORLD1_START == story) {
        state_machine_->change_state(&state::tutorial::world1_start::state_tuto_ready_kolu_walk::getInstance());
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME, 0);
        return true;
    }
    // World 6's boss opens with the heroine and Lily walking in.
    if (E::TYPE_WORLD6_END_READY == story) {
        state_machine_->change_state(
            &state::tutorial::world6_start_nightmare::state_tuto_ready_kolu_and_lily_walk::getInstance());
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME, 0);
        return true;
    }
    // Before the bosses Zizi runs from, she walks in first.
    if (E::TYPE_WORLD3_END_READY == story || E::TYPE_WORLD7_END_READY == story || E::TYPE_WORLD8_END_READY == story) {
        state_machine_->change_state(&state::tutorial::world3_end_ready::state_tuto_ready_zizi_walk::getInstance());
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME, 0);
        return true;
    }
    // A run that follows directly on another gets the running entrance instead of the full one, in
    // chase and ordinary stages alike.
    const bool again = game_data_->is_start_consecutively();
    if (logic::stage_data::stage_data_enum::is_chase_mode(game_data_->current_stage_base_type())) {
        // The cast is needed because the two branches have different pointer types; with one of
        // them a play_state pointer, the other converts to it.
        state_machine_->change_state(again ? static_cast<play_state*>(&chase::state_ready_chase_running_appear::getInstance())
                                           : &chase::state_ready_chase_zizi_idle::getInstance());
        return true;
    }
    // A trial of a full set shortens the ordinary opening too. The chase branch has returned by
    // now, so there only a consecutive start does.
    const bool short_opening =
        again || logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set();
    state_machine_->change_state(short_opening ? static_cast<play_state*>(&ready::state_ready_running_appear::getInstance())
                                               : &ready::state_ready_chaser_appear::getInstance());
    return true;
}

// Compares addresses, not types: a state is recognised because its getInstance gives the same
// object that was handed to change_state. Without a machine or a current state the answer is
// false, and so every mode query built on it is false as well.
bool brain::current_state_is_one_of(std::initializer_list<const play_state*> in_states) const {
    if (!state_machine_) return false;
    const play_state* current = state_machine_->current_state();
    if (!current) return false;
    return std::find(in_states.begin(), in_states.end(), current) != in_states.end();
}

// Tests the heroine's rectangle against the cells around her and returns the first tile that
// overlaps it, or null. The pointer carries no ownership, so it should not be kept beyond the life
// of the tile on the board.
obj::tile::tile* brain::find_collision_tile(obj::character::hero::ihero* in_hero, tile::tile_list* in_board) {
    if (!in_hero || !in_board) return nullptr;
    const int row = in_hero->current_tile_y();
    if (row < 0) return nullptr;
    const int col = in_hero->current_tile_x();
    const rt::rect contact = in_hero->rect();
    auto* tiles = in_board->container_tiles();
    auto* special = in_board->container_special_tiles();
    // Four cells are looked at: from column 3, row 5 these are (2,5), (3,5), (2,6) and (3,6), in
    // that order. Her own row therefore goes before the next one, and within a cell an ordinary
    // tile goes before a special one.
    for (int y = row; y <= row + 1; ++y) {
        for (int x = col - 1; x <= col; ++x) {
            // In column 0 there is no left neighbour, so only her own column is tested.
            if (x < 0) continue;
            for (const auto& found : {tiles ? tiles->get_tile(x, y) : nullptr,
                                      special ? special->get_tile(x, y) : nullptr}) {
                if (!found) continue;
                const rt::rect box = found->rect();
                if (logic::util::util::is_collision_rect(&box, &contact)) return found.get();
            }
        }
    }
    return nullptr;
}

// Goes in two steps: the stage maps the level to a chapter index, and the chapter table maps that
// index to its data. Null means no current stage or a negative index from the first step, which
// has to be caught before the cast turns it into a huge unsigned number.
const chapter::chapter_data* brain::get_chapter_data(std::uint32_t in_level) const {
    const auto* stage = current_stage();
    if (!stage) return nullptr;
    const std::int32_t chapter_index = stage->get_chapter_using_index(in_level);
    if (chapter_index < 0) return nullptr;
    return chapter::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(chapter_index));
}

std::uint32_t brain::calc_current_chapter_remain_dist() {
    if (!game_data_) return 0;
    const std::uint32_t end = game_data_->current_level_end_dist();
    const std::uint32_t dist = game_data_->dist();
    // Both values are unsigned, so the comparison has to come before the subtraction. With an end
    // of 500 and a distance of 520 the result is 0; a bare subtraction would wrap to 4294967276.
    return end > dist ? end - dist : 0;
}

// Counts, for each tile index, in how many chapters of the current stage the tile is enabled; a
// chapter listed twice counts twice. No value means no current stage, while an empty map means
// that no listed chapter enabled a tile. Chapters without data are skipped.
std::optional<brain::tile_count_dic> brain::get_enable_tile_count_dic() const {
    const auto* stage = current_stage();
    if (!stage) return std::nullopt;
    tile_count_dic counts;
    for (const std::uint32_t chapter_index : stage->chapter_vec()) {
        const auto* row = chapter::local_data::getInstance().get_data_using_index(chapter_index);
        if (!row) continue;
        const auto& flags = row->tiles();
        // Flags are stored from 0 but tile indexes start at 1. Two chapters with the flags 1, 0, 1
        // give a count of 2 for tile 1 and 2 for tile 3; tile 2 gets no entry at all.
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) ++counts[static_cast<std::uint32_t>(i + 1)];
    }
    return counts;
}

// Picks the tile that is enabled in the most chapters and is not a goal of the stage. With counts
// of 3 for tile 1, 5 for tile 2 and 5 for tile 4 the answer is 4; if tile 4 is a goal, it is 2.
logic::tile::tile_index brain::find_ban_tile() const {
    const auto* stage = current_stage();
    const auto counts = get_enable_tile_count_dic();
    if (!stage || !counts) return logic::tile::tile_enum::TILE_NONE;
    // A goal whose count is 0 asks for nothing, so its tile may still be chosen.
    const auto is_mission_tile = [stage](std::uint32_t in_index) {
        const auto& goals = stage->tile_break_vec();
        return std::any_of(goals.begin(), goals.end(),
                           [in_index](const auto& goal) { return goal.index() == in_index && goal.count() != 0; });
    };
    // Ascending tile index; among equal counts the highest index wins.
    std::uint32_t best_index = 0;
    std::uint32_t best_count = 0;
    for (const auto& [index, count] : *counts) {
        if (is_mission_tile(index)) continue;
        // Starting from 0 with a comparison that admits equals, the first candidate is accepted
        // whatever its count, and a later equal replaces it.
        if (count >= best_count) {
            best_count = count;
            best_index = index;
        }
    }
    return logic::tile::to_tile_index(best_index);
}

// Books three rows at the quarters of the stage. A distance of 1002 gives a step of 250 and pushes
// 752, 502 and 252; the remainder of the division stays in front of the first row. Below a
// distance of 4 the step is 0 and all three rows equal the distance.
bool brain::make_magic_dice_row() {
    if (!game_data_) return true;
    const std::uint32_t distance = game_data_->current_stage_distance();
    const std::uint32_t step = distance / 4;
    // The stack is read from its last push: the quarter row falls due first.
    for (std::uint32_t k = 1; k <= 3; ++k) game_data_->push_magic_dice_row(distance - k * step);
    return true;
}

bool brain::check_need_make_magic_dice() {
    if (!game_data_) return false;
    const std::int64_t top = game_data_->get_magic_dice_row();
    // A negative row means that none is due. The distance is widened to the signed type, because
    // comparing in unsigned would turn a negative row into a very large one.
    return top >= 0 && static_cast<std::int64_t>(game_data_->dist()) >= top;
}

// Tells whether the stage's goal has been met at a moment when a sweep may begin. A speed-up, the
// start second, a fever and the ready states rule it out before any goal is looked at.
bool brain::is_enable_start_tile_breaker_mode() {
    if (!game_data_) return false;
    if (current_state_is_one_of({&state::fastup::state_fastup::getInstance(), &ready::state_start::getInstance()}) ||
        is_fever_mode() || is_ready_mode())
        return false;
    using logic::stage_data::stage_data_enum;
    const std::uint32_t clear_type = game_data_->current_stage_clear_type();
    // A chase needs the catch first. If its clear type asks for nothing to be gained, the catch
    // alone is enough; otherwise the tile goal below must be met as well.
    if (stage_data_enum::is_chase_mode(game_data_->current_stage_base_type())) {
        if (!game_data_->current_stage_chase_is_caught()) return false;
        if (!stage_data_enum::is_gain_something_mode(clear_type)) return true;
    }
    // The clear type goes before the clock: a timed stage with a tile or score goal is judged by
    // that goal, and blitz_time decides only when neither applies.
    if (stage_data_enum::is_gain_something_mode(clear_type)) return game_data_->check_clear_get_tile();
    if (stage_data_enum::CLEAR_TYPE_SCORE == clear_type) return game_data_->check_clear_score();
    return stage_data_enum::BASE_TYPE_TIME == game_data_->current_stage_base_type() && game_data_->blitz_time() <= 0;
}

// Books a sweep and returns true, or returns false when one is already running, in a fever or
// after the run's end. in_need_check adds the test of the stage's goal. True means booked, not
// entered: the state changes when the timer fires, and not even then if the run has ended in
// between.
bool brain::start_tile_breaker_mode(bool in_need_check, bool in_mission_clear, bool in_zigzag, bool in_effect,
                                    bool in_change_coin, std::uint32_t in_distance,
                                    std::uint32_t in_tile_score_entry, std::int32_t in_fever_entry,
                                    std::uint32_t in_row_score_entry) {
    if (!state_machine_ || is_tile_breaker_mode() || is_fever_mode() || is_run_over_mode()) return false;
    if (in_need_check && !is_enable_start_tile_breaker_mode()) return false;
    const auto& scores = logic::score::local_data::getInstance();
    // Scores are passed in as table entries and looked up here, so the sweep state receives plain
    // values.
    auto entry = [&scores](std::uint32_t in_index) {
        return scores.get_score(logic::score::score_type{in_index});
    };
    auto& breaker = state::tile_breaker::state_tile_breaker::getInstance();
    // The sweep state is one shared object that keeps its settings, so each of them is written on
    // every request; one left out would carry over from an earlier sweep. They are written before
    // the switch is booked, so they are in place when the state is entered.
    breaker.set_is_mission_clear(in_mission_clear);
    breaker.set_need_zigzag(in_zigzag);
    breaker.set_need_effect(in_effect);
    breaker.set_need_change_coin(in_change_coin);
    breaker.set_distance(in_distance);
    breaker.set_earn_score(entry(in_tile_score_entry));
    breaker.set_dist_score(entry(in_row_score_entry));
    // This entry is signed, unlike the other two, so that a negative value can mean no gain for
    // the fever gauge. The test precedes the cast, which would make -1 the largest index.
    breaker.set_fever_gauge_add_per_distance(in_fever_entry < 0 ? 0 : entry(static_cast<std::uint32_t>(in_fever_entry)));
    // A later request within the millisecond overwrites the settings; its
    // own change then finds the sweep current and does nothing. A run that
    // ended meanwhile stays ended.
    tile_breaker_timer_ = rt::loop::current().call_after_ms(1, [this] {
        if (!state_machine_ || is_run_over_mode()) return;
        state_machine_->change_state(&state::tile_breaker::state_tile_breaker::getInstance());
    });
    return true;
}

// Asks for the check, so it is harmless to call before the goal is met: it then returns false and
// books nothing. The -1 leaves the fever gauge as it is.
bool brain::start_mission_clear_sweep() {
    using logic::score::score_enum;
    using logic::score::to_index;
    return start_tile_breaker_mode(true, true, true, true, true, 0, to_index(score_enum::TYPE_FASTUP_ONE_TILE), -1,
                                   to_index(score_enum::TYPE_MISSION_CLEAR_DISTANCE));
}

// Skips the goal check and leaves zigzag and effect off, but changes coins and scores tiles and
// rows from the same entries as the sweep for a cleared mission.
bool brain::start_end_of_board_sweep() {
    using logic::score::score_enum;
    using logic::score::to_index;
    return start_tile_breaker_mode(false, false, false, false, true, 0, to_index(score_enum::TYPE_FASTUP_ONE_TILE), -1,
                                   to_index(score_enum::TYPE_MISSION_CLEAR_DISTANCE));
}

// Switches at once, where a sweep waits for its timer. in_forced overrides the fever only; a run
// that is over refuses a forced speed-up as well.
bool brain::start_fastup_mode(bool in_forced) {
    if (!state_machine_ || is_run_over_mode()) return false;
    if (!in_forced && is_fever_mode()) return false;
    state_machine_->change_state(&state::fastup::state_fastup::getInstance());
    return true;
}

void brain::cancel_booked_switches() { tile_breaker_timer_.cancel(); }

// Turns the dash distance of a survival run into a sweep of that length, with its own tile score
// and a gain for the fever gauge per distance. There is no goal check, since a dash depends on no
// goal. The answer says that the run has a dash distance; it does not pass on whether the sweep
// was booked.
bool brain::check_start_dash() {
    if (!game_data_ || !game_data_->is_survival_mode() || 0 == game_data_->survival_mode_dash_distance()) return false;
    using logic::score::score_enum;
    using logic::score::to_index;
    start_tile_breaker_mode(false, false, true, true, false, game_data_->survival_mode_dash_distance(),
                            to_index(score_enum::TYPE_START_DASH_ONE_TILE),
                            static_cast<std::int32_t>(to_index(score_enum::TYPE_START_DASH_DISTANCE_PER_FEVER_GAUGE_ADD)),
                            to_index(score_enum::TYPE_DISTANCE));
    return true;
}

// Books the finished run: the result, the tickets, the achievement counts and, in survival, the
// totals. Trial stages, a missing stage, a negative index and a missing record return false before
// anything is sent or written.
bool brain::update_data_after_game_end() {
    if (!game_data_ || game_data_->is_trial_stage()) return false;
    const auto* stage = current_stage();
    if (!stage || 0 > stage->index()) return false;
    const auto* record =
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(stage->index()));
    if (!record) return false;
    const logic::game::game_end_data& result = game_data_->game_end_data();
    // Arrived means ended without a reason of failure, sent as 1 or 0.
    const std::uint32_t is_arrived = logic::enums::DEAD_REASON_NONE == static_cast<int>(result.fail_reason()) ? 1 : 0;
    const std::int32_t world_level = logic::world::world_manager::getInstance().current_world_level();
    // The run's bookings and its achievement counts reach the disk in one
    // step: a kill during the upload keeps both or neither.
    rt::local_store::group booking;
    logic::game::game_connect_manager::getInstance().send_game_end(
        static_cast<std::uint32_t>(std::max(0, world_level)), record->level(), record->depth(), &result, is_arrived,
        game_data_->get_tile_info_to_str(), result.duration());
    logic::ticket_shop::connect_manager::getInstance().send_ticket_add(game_data_->earn_ticket());
    // The run's distance counts directly, then what the run held back, once.
    using logic::achievement::achievement_enum;
    // The order matters for the counts: the distance goes in by itself, and add_reserved_value
    // then follows for what was held back.
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    progress.add_value(achievement_enum::TYPE_TOTAL_DISTANCE, achievement_enum::CONDITION_TOTAL_DISTANCE, result.dist());
    logic::achievement::achievement_manager::getInstance().add_reserved_value();
    if (game_data_->is_survival_mode()) {
        progress.add_value(achievement_enum::TYPE_SURVIVAL_TOTAL_SCORE, achievement_enum::CONDITION_SURVIVAL_TOTAL_SCORE,
                           std::floor(std::max(0.0, result.total_score())));
        add_survival_total_score(result.total_score());
    }
    // Placed after the survival totals, so that they belong to the same group as the other
    // bookings.
    booking.commit();
    return true;
}

// The survival totals are kept in whole points.
void brain::add_survival_total_score(double in_total_score) {
    // The upper limit, 4294967295, keeps the later cast to 32 bits within range. A result of
    // 1234.7 becomes 1234; zero, a negative value and NaN all fail the comparison and become 0.
    constexpr double MAX = std::numeric_limits<std::uint32_t>::max();
    const double score = 0 < in_total_score ? std::floor(std::min(in_total_score, MAX)) : 0;
    auto& settings = logic::game::save_data::getInstance();
    // Read before the total is changed, because the challenge check below takes both the old and
    // the new total. The new one is read back from the settings, so the check sees what they hold
    // rather than the sum computed here.
    const double before = settings.total_survival_score();
    settings.set_total_survival_score(before + score);
    logic::dress_room::full_set::full_set_manager::getInstance().check_complete_challenge_survival_total_score(
        static_cast<std::int64_t>(before), static_cast<std::int64_t>(settings.total_survival_score()));
    // The season's league score: the first run of a season places the
    // player; later ones count when they reach the season score.
    auto& link = logic::survival::connect_manager::getInstance();
    const auto points = static_cast<std::uint32_t>(score);
    const std::uint32_t season_league = logic::survival::survival_my_info::getInstance().league();
    // The order of the tests decides: without a login the score request is sent whatever the
    // league and the season score are. With one, league 0 asks for a place, and otherwise a run is
    // sent when it at least equals the season score, so 500 against 500 still goes out and 499
    // does not.
    if (!logic::Session::getInstance().did_login()) link.send_set_score_req(points);
    else if (0 == season_league) link.send_set_league_req(points);
    else if (points >= logic::survival::survival_my_info::getInstance().score()) link.send_set_score_req(points);
}

// The booked switch goes first, since its callback reads the members through this. Calling clear
// again is possible: both pointers are then already empty.
bool brain::clear() {
    cancel_booked_switches();
    state_machine_.reset();
    game_data_.reset();
    return true;
}

}  // namespace stages::game
