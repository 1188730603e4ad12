// The survival lesson in the whole program, offline and online, for a
// player whose record stands before stage 30, whose first clear opens the
// survival mode: the end scene's ghost talks with the heroine and her
// friends, the success form (no retry) leads with next straight into a
// first survival run, whose walk over the bridge goes on with the talk and
// ends at the survival wait, which asks for the lobby (kind 29) after its
// second. Stage 30 cleared again tells nothing; the pause's exit on the
// bridge ends the lesson, and nothing starts it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/game/game_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/result/success/result_buttons.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/survival/type_survival_mode.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/pause/pause.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::survival::type_survival_mode;
using ui::popup::gpu::popup_enums;
using E = tutorial_enum;

constexpr std::uint32_t LAST_CLEARED = 29;
// Stage 30's button: the tenth of world 2.
constexpr std::int32_t STAGE_30 = 210;

tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
std::shared_ptr<stages::game::stage_field> field() {
    return whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
}
const void* field_state() {
    auto screen = field();
    return screen && screen->state_machine() ? screen->state_machine()->current_state() : nullptr;
}

// World 1 cleared, and world 2 up to stage 29, in the running program's
// stores; the tips of the score mission and of the move limit, met on
// the way, read.
std::vector<logic::help::help_type> tips_read() {
    return {logic::help::help_enum::TYPE_MISSION_SCORE, logic::help::help_enum::TYPE_MOVE_LIMIT};
}
void seed_up_to_stage_29() {
    kolu_test::seed_world_1_cleared();
    rt::local_store::group seed;
    for (const auto type : tips_read()) logic::help::help_manager::getInstance().push_data(type, true, false);
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    for (std::uint32_t level = 21; level <= LAST_CLEARED; ++level) stages.get_data_using_level(level, 0)->set_info(10000, 3);
    stages.set_last_level(LAST_CLEARED);
    logic::stage_data::save_data::getInstance().save();
    logic::world::info::world_info_manager::getInstance().get_data(1)->set_star(3 * (LAST_CLEARED - 20));
    seed.commit();
}

// What the lesson shows, step by step, and the states it raises.
struct lesson_seen {
    std::vector<std::uint32_t> steps;
    std::vector<std::uint32_t> states;
};

// Watches the lesson from now on; the lobby's kind counts its asks (made
// by the lobby's own class once it has one, else by nothing; the count
// outlives the watch, as the factory keeps the maker).
class lesson_watch {
public:
    lesson_watch(whole_program& io_program, lesson_seen& out_seen) : seen_(out_seen) {
        states_ = lessons().listen_state_change(
            [this](const logic::help::tutorial_state_change& in_change) { seen_.states.push_back(in_change.state); });
        steps_ = rt::loop::current().call_every_ms(5, [this, &io_program] {
            if (!lessons().is_playing(E::TYPE_SURVIVAL_MODE)) return;
            const std::uint32_t step = lessons().current_step();
            if (!seen_.steps.empty() && seen_.steps.back() == step) return;
            seen_.steps.push_back(step);
            if (type_survival_mode::STEP_GHOST_SAY == step)
                kolu_test::save_screenshot(io_program.app().capture_stage(), "tuto_survival_ghost.png");
        });
        auto& factory = ui::popup::gpu::popup_factory::getInstance();
        has_lobby_ = nullptr != factory.make_popup(popup_enums::POPUP_SURVIVAL_READY);
        if (!has_lobby_)
            factory.add_kind(popup_enums::POPUP_SURVIVAL_READY,
                             [asked = lobby_asked_]() -> std::shared_ptr<ui::popup::gpu::popup> {
                                 ++*asked;
                                 return nullptr;
                             });
    }
    // The lobby asked for, or open, since the watch began.
    bool lobby_came() const {
        if (!has_lobby_) return 0 < *lobby_asked_;
        auto lobby = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
        return lobby && popup_enums::POPUP_SURVIVAL_READY == lobby->kind();
    }

private:
    lesson_seen& seen_;
    rt::subscription states_;
    rt::timer_handle steps_;
    bool has_lobby_ = false;
    std::shared_ptr<int> lobby_asked_ = std::make_shared<int>(0);
};

// The lesson's step counter, as it moves: every step in order, the bridge
// walk taking it from 17 to 18, but for the four that go on by themselves
// after a moment (the ghost's appearing, its going, the two narrations'
// fades), which count on to the next at once.
std::vector<std::uint32_t> counted_steps() {
    std::vector<std::uint32_t> steps;
    for (std::uint32_t step = 0; step < type_survival_mode::STEP_END; ++step)
        if (1 != step && 13 != step && 16 != step && 28 != step) steps.push_back(step);
    return steps;
}

// From stage 30's START on the map: the run won, the end scene's part of
// the lesson played to the success form, next tapped, and the bridge's
// talk played up to the survival wait's ask for the lobby.
void play_the_lesson(whole_program& io_program, kolu_test::first_start_road& io_road, lesson_seen& out_seen) {
    lesson_watch watch(io_program, out_seen);
    kolu_test::run_hands hands(io_program);
    ASSERT_EQ(1, io_road.start_current_stage(STAGE_30));
    ASSERT_LE(1u, hands.win_this_run()) << "stage 30, first clear";
    ASSERT_TRUE(lessons().is_playing(E::TYPE_SURVIVAL_MODE));
    EXPECT_EQ(type_survival_mode::STEP_SHOW_RESULT_UI, lessons().current_step());
    ASSERT_TRUE(hands.form());
    auto* form = hands.form();
    ASSERT_TRUE(io_program.run_until([&] { return form->next_button()->is_pulsing(); }));
    EXPECT_FALSE(form->retry_button()->enabled()) << "no retry during the lesson";
    kolu_test::save_screenshot(io_program.app().capture_stage(), "tuto_survival_result.png");
    io_program.tap(*form->next_button()->btn());
    ASSERT_TRUE(io_program.run_until([&] { return !form->visible(); })) << "next only hides the form";
    // The survival stage, without its start information: the bridge walk
    // hands the lesson on at its first bridge step.
    ASSERT_TRUE(io_program.run_until([] {
        return lessons().is_playing(E::TYPE_SURVIVAL_MODE) &&
               type_survival_mode::STEP_BRIDGE_KOLU_SAY == lessons().current_step();
    }));
    EXPECT_TRUE(field()->game_data().is_survival_mode());
    EXPECT_EQ(&stages::game::state::tutorial::state_tuto_pause::getInstance(), field_state());
    ASSERT_TRUE(io_program.run_until([] { return lessons().tutorial() && lessons().tutorial()->is_loaded(); }));
    io_program.frames(40);
    kolu_test::save_screenshot(io_program.app().capture_stage(), "tuto_survival_bridge.png");
    kolu_test::board_player board(io_program.app(), *field());
    kolu_test::lesson_player pupil(io_program.app(), board);
    // The ghost's and the cook's first lines on the bridge, looked at.
    std::vector<std::pair<std::uint32_t, const char*>> shots{
        {type_survival_mode::STEP_BRIDGE_GHOST_SAY, "tuto_survival_bridge_ghost.png"},
        {type_survival_mode::STEP_BRIDGE_COOK_SAY, "tuto_survival_bridge_cook.png"}};
    ASSERT_TRUE(io_program.run_until(
        [&] {
            if (!lessons().is_playing()) return true;
            if (!shots.empty() && shots.front().first == lessons().current_step()) {
                io_program.frames(20);
                kolu_test::save_screenshot(io_program.app().capture_stage(), shots.front().second);
                shots.erase(shots.begin());
            }
            if (0 == io_program.app().frame_count() % 6) pupil.act();
            return false;
        },
        60 * 60))
        << "stuck at " << lessons().current_step();
    EXPECT_EQ(&stages::game::state::ready::state_ready_survival::getInstance(), field_state()) << "the survival wait";
    EXPECT_FALSE(stages::game::state::ready::state_ready_survival::getInstance().need_show_start_popup());
    EXPECT_FALSE(watch.lobby_came()) << "not before the wait's second";
    EXPECT_TRUE(io_program.run_until([&] { return watch.lobby_came(); }, 120)) << "the lobby, after a second";
}

void expect_the_lesson(const lesson_seen& in_seen) {
    EXPECT_EQ(counted_steps(), in_seen.steps);
    const std::vector<std::uint32_t> scene{E::STATE_APPEAR_GHOST,     E::STATE_KOLU_AND_FRIENDS_QUESTION,
                                           E::STATE_DISAPPEAR_GHOST,  E::STATE_KOLU_AND_FRIENDS_HIDE,
                                           E::STATE_RESULT_STOP_HERO, E::STATE_SURVIVAL_SHOW_READY_UI};
    std::vector<std::uint32_t> heard;
    std::copy_if(in_seen.states.begin(), in_seen.states.end(), std::back_inserter(heard),
                 [&](std::uint32_t in_state) { return std::count(scene.begin(), scene.end(), in_state); });
    EXPECT_EQ(scene, heard);
}

class tuto_survival_mode_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }
    // The first start's road to the map, the stores seeded up to stage 29,
    // and the program started again on them.
    bool to_stage_30() {
        if (!kolu_test::first_start_road(*program_).to_world_map()) return false;
        seed_up_to_stage_29();
        return restart_to_the_map();
    }
    bool restart_to_the_map() {
        kolu_test::restart_program(program_);
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        return kolu_test::run_hands(*program_).log_in_again() && road_->map_shown() &&
               kolu_test::close_package_offer(*program_);
    }

    kolu_test::resource_dirs dirs_;
    // The shipped settings, selling for real money in every build: a
    // returning player meets the login offer.
    kolu_test::game_settings shipped_{kolu_test::with_real_money_sales()};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::first_start_road> road_;
};

TEST_F(tuto_survival_mode_road_test, stage_30s_first_clear_tells_of_survival_and_leads_over_the_bridge_to_the_lobby_offline) {
    ASSERT_TRUE(to_stage_30());
    ASSERT_FALSE(lessons().is_playing());
    lesson_seen seen;
    ASSERT_NO_FATAL_FAILURE(play_the_lesson(*program_, *road_, seen));
    expect_the_lesson(seen);

    // Once per player: stage 30 won again tells nothing, and its form leads
    // on as ever.
    ASSERT_TRUE(restart_to_the_map());
    kolu_test::run_hands hands(*program_);
    ASSERT_EQ(1, road_->start_current_stage(STAGE_30));
    EXPECT_EQ(30, logic::stage_data::stage_data_manager::getInstance().current_stage_lv());
    ASSERT_LE(1u, hands.win_this_run());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_TRUE(hands.form()->retry_button()->enabled());
}

// The back key on the bridge pauses even in the lesson; the pause's exit
// ends it and leads to the map, before the lobby; started again, the
// program tells nothing more.
TEST_F(tuto_survival_mode_road_test, leaving_through_the_pause_on_the_bridge_ends_the_lesson_for_good) {
    ASSERT_TRUE(to_stage_30());
    {
        lesson_seen seen;
        lesson_watch watch(*program_, seen);
        kolu_test::run_hands hands(*program_);
        ASSERT_EQ(1, road_->start_current_stage(STAGE_30));
        ASSERT_LE(1u, hands.win_this_run());
        auto* form = hands.form();
        ASSERT_TRUE(program_->run_until([&] { return form->close_button() && form->next_button()->is_pulsing(); }));
        program_->tap(*form->close_button());  // close, like next, only hides it
        ASSERT_TRUE(program_->run_until(
            [] { return type_survival_mode::STEP_BRIDGE_KOLU_SAY == lessons().current_step(); }));
        ASSERT_TRUE(program_->run_until([] { return lessons().tutorial() && lessons().tutorial()->is_loaded(); }));
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
        using ui::popups::pause::pause;
        auto paused = hands.popped<pause>();
        ASSERT_TRUE(paused) << "the pause opens on the bridge";
        program_->tap(*paused->btn_exit());
        ASSERT_TRUE(program_->run_until([] { return !lessons().is_playing(); }));
        EXPECT_TRUE(hands.map_loaded()) << "the pause's exit leads to the map";
        EXPECT_FALSE(watch.lobby_came());
    }
    ASSERT_TRUE(restart_to_the_map());
    program_->frames(120);
    EXPECT_FALSE(lessons().is_playing());
}

class tuto_survival_mode_online_test : public kolu_test::online_program_test {
protected:
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(tuto_survival_mode_online_test, the_lesson_plays_the_same_against_the_stand_in_and_once) {
    start_online();
    players_.install(*server);
    ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                  2400));
    const std::string uid = logic::user::user_data::getInstance().uid();
    std::vector<std::string> helps = kolu_test::map_lessons_seen_on_server();
    for (const auto type : tips_read()) helps.push_back(std::to_string(logic::help::to_number(type)));
    ASSERT_TRUE(kolu_test::known_named_player(players_, uid, helps));
    {
        auto record = *players_.find(uid);
        for (std::int64_t level = 1; level <= LAST_CLEARED; ++level) record.progress.stages[level] = {10000, 3};
        record.progress.worlds[1] = {60, true};
        record.progress.worlds[2] = {3 * (LAST_CLEARED - 20), true};
        players_.add_player(record);
    }
    program.tap(*login()->start_button());
    ASSERT_TRUE(map_shown());
    kolu_test::close_package_offer(program);
    kolu_test::first_start_road road(program);
    ASSERT_TRUE(road.map_shown());
    lesson_seen seen;
    ASSERT_NO_FATAL_FAILURE(play_the_lesson(program, road, seen));
    expect_the_lesson(seen);
    ASSERT_TRUE(program.run_until(
        [&] {
            const auto record = players_.find(uid);  // a copy: keep it while reading
            return record && record->progress.stages.count(30) && 0 < record->progress.stages.at(30).star;
        },
        600))
        << "stage 30's clear on the server's record";

    // The next start, stage 30 cleared on the record: nothing is told again.
    kolu_test::restart_program(program);
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again() && map_shown());
    program.frames(120);
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace
