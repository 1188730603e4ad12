#include "stages/game/state/game_end/state_move_carpet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_end_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/tile/tile_enum.h"
#include "logic/world/world_manager.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "obj/tile/tile.h"
#include "runtime/io/local_store.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/first_clear_reward.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/story_ending.h"
#include "stages/game/state/game_end/story_figures.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::game_end {

namespace {

using logic::tile::tile_enum;

::stages::game::game_end::game_end* scenery(stage_field& in_stage) {
    auto* background = in_stage.bg_scene();
    return background ? background->game_end() : nullptr;
}

::stages::game::game_end::scene::normal* normal_scene(stage_field& in_stage) {
    auto* holder = scenery(in_stage);
    return holder ? holder->normal().get() : nullptr;
}

std::uint32_t star_count(stage_field& in_stage) { return in_stage.game_data().game_end_data().star_count(); }

}  // namespace

state_move_carpet& state_move_carpet::getInstance() {
    return common_lib::owner::run().get<state_move_carpet>(
        [] { return std::unique_ptr<state_move_carpet>(new state_move_carpet(guard{})); });
}

// The first-clear reward is looked for first, while the stage's record still
// holds its stars from before this run (the upload raises them). Offline it
// is handed over only once the run has a star, so a goal without one gives
// nothing and the later first clear pays it once.
void state_move_carpet::enter(stages::game::stage_field& in_owner) {
    reward_data_ = first_clear_reward::find();
    in_owner.game_data().make_game_end_data();
    hide_obj(in_owner);
    if (auto* hero = in_owner.hero()) {
        hero->reset_target();
        hero->stop_move_zigzag();
        hero->set_move_target(HERO_TARGET_COL);
        hero->hide_bubble_help(true);
        hero->hide_move_count();
    }
    // The stage's ending story starts before the scene is chosen, which
    // dresses itself for the story that runs.
    if (0 < star_count(in_owner)) {
        const auto& stages = logic::stage_data::stage_data_manager::getInstance();
        const logic::stage_data::data::stage_data* stage = stages.current_stage();
        ::tutorial::logic::tutorial_manager::getInstance().check_start_story_when_world_end(
            logic::world::world_manager::getInstance().current_world(), stage ? stage->index() : -1,
            stages.current_stage_lv(), reward_data_ ? &*reward_data_ : nullptr);
    }
    set_scene(in_owner);
    story_figures::set(in_owner);
    clear_tile(in_owner);
    // A run without a star is uploaded later, on the fail road.
    if (0 == star_count(in_owner)) return;
    // The run's booking and the first clear's gift reach the disk in one
    // step: a kill cannot keep the clear and lose the gift for good.
    rt::local_store::group booking;
    in_owner.brain().update_data_after_game_end();
    if (reward_data_ && !logic::Session::getInstance().did_login()) first_clear_reward::take_local(*reward_data_);
    booking.commit();
}

void state_move_carpet::hide_obj(stage_field& in_stage) {
    state_end::hide_obj(in_stage);
    in_stage.set_visible_ui(false);
    if (auto* pets = in_stage.pet_list()) pets->hide();
    if (auto* runaway = in_stage.runaway_list()) runaway->set_escape();
}

// A costume-trial run has no scenery of its own and always ends well.
void state_move_carpet::set_scene(stage_field& in_stage) {
    if (in_stage.game_data().is_trial_stage()) {
        set_ending_success(in_stage);
        return;
    }
    const std::int32_t world = logic::world::world_manager::getInstance().current_world_level();
    // World 5's boss story plays at Jack's house.
    const std::uint32_t story = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    const bool at_jack_home = ::tutorial::logic::tutorial_enum::TYPE_WORLD5_END == story;
    // The way into the nightmare opens at its own door.
    const bool at_nightmare = ::tutorial::logic::tutorial_enum::TYPE_WORLD6_GO_NIGHTMARE == story;
    if (auto* holder = scenery(in_stage)) {
        if (at_jack_home)
            holder->show_jack_home();
        else if (at_nightmare)
            holder->show_nightmare_entrance();
        else
            holder->show(static_cast<std::uint32_t>(std::max(0, world)));
        // Penny's scenes lie off the lit road to the goal.
        if (!at_jack_home && !at_nightmare && story_without_gate(story)) holder->set_visible_light(false);
    }
    if (auto* gate = in_stage.gate()) {
        if (story_without_gate(story))
            gate->hide();
        else
            gate->show();
    }
    if (0 != story)
        set_ending_tuto(in_stage, story);
    else if (0 == star_count(in_stage))
        set_ending_fail(in_stage);
    else
        set_ending_success(in_stage);
}

// The story takes over once the scene rests: it brakes to a stop there.
void state_move_carpet::set_ending_tuto(stage_field& in_stage, std::uint32_t in_story) {
    if (auto* friends = in_stage.friend_list()) {
        friends->show();
        friends->set_result(true);
    }
    if (auto* scene = normal_scene(in_stage)) scene->set_reward(reward_data_, true, true);
    dress_story(in_stage, in_story);
    in_stage.set_fps(stage_field::FPS_NORMAL);
    set_velocity_stop(in_stage);
}

// Covers the scene's distance in BRAKE_SECONDS, arriving at BRAKE_END.
void state_move_carpet::set_velocity_stop(stage_field& in_stage) {
    auto* holder = scenery(in_stage);
    const double distance = holder ? std::abs(holder->y()) : 0;
    velocity_ = distance - BRAKE_END;
    accel_ = -(distance - 2 * BRAKE_END) / BRAKE_SECONDS;
    velocity_end_ = BRAKE_END;
}

void state_move_carpet::set_ending_fail(stage_field& in_stage) {
    if (auto* holder = scenery(in_stage)) holder->set_visible_light(false);
    if (auto* friends = in_stage.friend_list()) {
        friends->show();
        friends->set_result(true);
        friends->set_fail();
    }
    if (auto* scene = normal_scene(in_stage)) {
        scene->show_obstacle();
        scene->set_reward(reward_data_, false, false);
    }
    in_stage.set_fps(stage_field::FPS_NORMAL);
    set_velocity_go(in_stage, VELOCITY_FAIL);
}

void state_move_carpet::set_ending_success(stage_field& in_stage) {
    if (auto* friends = in_stage.friend_list()) {
        friends->show();
        friends->set_result(true);
    }
    if (auto* scene = normal_scene(in_stage)) scene->set_reward(reward_data_, true, false);
    in_stage.set_fps(stage_field::FPS_HURRY);
    set_velocity_go(in_stage, VELOCITY_SUCCESS);
}

// A board that never moved reads its speed as 0.
void state_move_carpet::set_velocity_go(stage_field& in_stage, double in_velocity) {
    auto* board = in_stage.tile_list();
    const double last = board ? std::max(0.0, board->util_physics().tile_prev_velocity()) : 0.0;
    velocity_ = last;
    accel_ = (in_velocity - last) / RAMP_SECONDS;
    velocity_end_ = in_velocity;
}

void state_move_carpet::check_velocity_max() {
    const bool reached = (accel_ > 0 && velocity_ >= velocity_end_) || (accel_ < 0 && velocity_ <= velocity_end_);
    if (!reached) return;
    accel_ = 0;
    velocity_ = velocity_end_;
}

void state_move_carpet::clear_tile(stage_field& in_stage) {
    auto* board = in_stage.tile_list();
    if (!board) return;
    if (auto* guides = board->container_tile_guide()) guides->clear();
    auto* grid = board->container_tiles();
    if (!grid) return;
    auto* effects = in_stage.tile_effect();
    const int rows = static_cast<int>(board->tile_length());
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < tile_enum::TILE_MAX_COL; ++col) {
            const auto tile = grid->get_tile(col, row);
            if (!tile) continue;
            if (effects) effects->make_effect(tile.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
            grid->remove_tile_totally(tile, false);
        }
    }
}

void state_move_carpet::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    velocity_ += accel_ * in_elapsed;
    check_velocity_max();
    const double step = velocity_ * in_elapsed;
    in_owner.update_hero(in_elapsed);
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    in_owner.update_finish_line(step);
    in_owner.escape_runaway(in_elapsed);
    if (auto* zizi = in_owner.zizi()) zizi->set_y(zizi->y() + step);
    const bool moving = in_owner.update_game_end(step);
    if (0 == velocity_ || !moving) {
        next_stage(in_owner);
        return;
    }
    in_owner.update_bg(step);
}

// Nothing to undo.
void state_move_carpet::exit(stages::game::stage_field&) {}

// A bonus-gold stage goes the way of any other stage.
void state_move_carpet::next_stage(stage_field& in_stage) {
    auto* machine = in_stage.state_machine();
    if (!machine) return;
    if (in_stage.game_data().is_trial_stage()) {
        machine->change_state(&state_move_succ_hero::getInstance());
        return;
    }
    // A lesson at the goal goes on from here, over the outgame music.
    if (::tutorial::logic::tutorial_manager::getInstance().is_playing()) {
        sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME, 0);
        stages::game::state::tutorial::pause_and_next_step(in_stage);
        return;
    }
    if (0 == star_count(in_stage)) {
        machine->change_state(&state_move_fail_hero::getInstance());
        return;
    }
    if (!reward_data_) {
        machine->change_state(&state_move_succ_hero::getInstance());
        return;
    }
    machine->change_state(&reward::state_meet_gift_box::getInstance());
}

}  // namespace stages::game::state::game_end
