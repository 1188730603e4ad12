/*
 * Drives the world screen without a server, from loading the tables to leaving for a game. The
 * cases load tables, put stars into the stage records or recorders into the arrival links, enter
 * the world stage, and then read the outcome from the map, the popups and the list of called
 * links. Stars given before the map is built are simply its starting state, while stars given
 * afterwards count as progress once the map is refreshed, so the order of these steps decides what
 * a case proves. Time is the loop's own, moved on by frames and steps.
 */
#include "stages/world/stage_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "loading/loading_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "stages/world/arrival_links.h"
#include "stages/world/stat/stat.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/stage_btn/star.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/popups/chapter_book/chapter_popups.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using stages::world::arrival_links;
using link = arrival_links::link;
using stages::world::worldmap::stage_btn::star;

struct stage_world_test : world_fixture {
    // Records the links the screen calls, in order; each answers as told.
    std::vector<std::string> called;
    // Keeps the link handles for the length of the case. Declared after the list, so they are
    // destroyed before it; the callbacks behind them write to that list.
    std::vector<rt::hook_handle> places;
    // Puts a callback in the link's place that notes the name and answers in_waits: true holds the
    // chain at that link, false lets it go on to the next. Only the pointer to the name is
    // captured, so pass a string literal or something else that outlives the callback.
    void record(link in_link, const char* in_name, bool in_waits = false) {
        places.push_back(arrival_links::getInstance().set_link(in_link, [this, in_name, in_waits] {
            called.emplace_back(in_name);
            return in_waits;
        }));
    }
    // Records every link, including those a case expects to stay silent, so that a link called out
    // of turn shows up in the list. The order of these lines has no effect on the order in which
    // the screen calls them.
    void record_all(bool in_notice_waits = false) {
        record(link::notice, "notice", in_notice_waits);
        record(link::attendance, "attendance");
        record(link::login_package, "login_package");
        record(link::survival_prev_info, "survival_prev_info");
        record(link::achievement_alarm, "achievement_alarm");
        record(link::game_package, "game_package");
        record(link::survival_first_open, "survival_first_open");
        record(link::card_suggest, "card_suggest");
    }
    // Gives one star and a score of 100 to each stage from in_from to in_to, both included. These
    // are stage indexes, not levels: 101 is level 1. Each index in the range needs a record in the
    // loaded tables. With 101 to 102 starred, the challenge becomes 103.
    static void give_stars(std::uint32_t in_from, std::uint32_t in_to) {
        auto& records = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t index = in_from; index <= in_to; ++index) records.get_data(index)->set_info(100, 1);
    }
};

TEST_F(stage_world_test, offline_the_screen_shows_once_the_maps_report_and_the_heroine_stands_by_the_challenge) {
    ASSERT_TRUE(load_tables());
    open();
    auto* world_map = map();
    ASSERT_NE(world_map, nullptr);
    EXPECT_EQ(world_map->map_vec().size(), 8u) << "every world of the table has a map";
    EXPECT_EQ(world_map->total_height(), 23 * 1024.0);
    // No stage holds a star yet, so the challenge is the first stage of the first world.
    EXPECT_EQ(world_map->current_challenge_stage_index(), 101);
    auto button = world_map->get_stage_btn(101);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->level(), 1u);
    EXPECT_TRUE(button->is_enable_enter());
    const auto pos = button->world_pos();
    EXPECT_EQ(world_map->get_character()->x(), pos.x + 50);
    EXPECT_EQ(world_map->get_character()->y(), pos.y - 50);
    EXPECT_TRUE(world_map->play_stage_btn()->visible());
    // The view keeps her 600 units down, held at the map's lower end.
    EXPECT_EQ(world_map->y(), std::max(0.0, 600 - world_map->get_character()->y()));
    EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_STAT));
}

// One star on 101 is enough for the two offers, attendance and login_package, to come before the
// two links of the tail.
TEST_F(stage_world_test, the_arrival_chain_walks_in_order_and_its_offers_are_tried_once_per_process) {
    ASSERT_TRUE(load_tables());
    give_stars(101, 101);  // the challenge is level 2: the offers are due
    record_all();
    open();
    // Client mode: the notice needs the server and passes on at once.
    EXPECT_EQ(called, (std::vector<std::string>{"attendance", "login_package", "survival_prev_info", "achievement_alarm"}));
    called.clear();
    // The event sends the chain round again from its start, but the offers were already tried on
    // arrival, so the walk goes straight to the tail.
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}))
        << "only the tail runs again";
}

// With no stars the challenge is level 1, so both offers are skipped, yet the shared flag is set
// as if they had been made.
TEST_F(stage_world_test, a_first_arrival_below_level_two_marks_the_offers_tried_for_good) {
    ASSERT_TRUE(load_tables());
    record_all();
    open();
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}));
    EXPECT_TRUE(arrival_links::getInstance().did_send_attendence_req);
    // The records now hold five starred stages, so a repeated level check would let the offers
    // through; the flag alone keeps them out.
    give_stars(101, 105);
    called.clear();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}));
}

TEST_F(stage_world_test, a_link_that_waits_holds_the_chain_until_the_resume_event) {
    ASSERT_TRUE(load_tables());
    give_stars(101, 101);
    record_all();
    // Set after record_all so that it takes the place of the recorder there; this one answers true
    // and stops the chain at attendance.
    places.push_back(arrival_links::getInstance().set_link(link::attendance, [this] {
        called.emplace_back("attendance");
        return true;
    }));
    open();
    EXPECT_EQ(called, (std::vector<std::string>{"attendance"}));
    // Resuming goes on with the link after the one that waited. Were attendance called again, it
    // would be listed twice and hold the chain once more.
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"attendance", "login_package", "survival_prev_info", "achievement_alarm"}));
}

TEST_F(stage_world_test, back_from_a_game_the_tips_stay_three_seconds_and_the_after_game_popups_run_instead) {
    ASSERT_TRUE(load_tables());
    record_all();
    // Answers true, as a link that shows something does, so card_suggest behind it must not be
    // reached. game_package answers false and is passed over.
    places.push_back(arrival_links::getInstance().set_link(link::survival_first_open, [this] {
        called.emplace_back("survival_first_open");
        return true;
    }));
    // The world screen has to be entered from the field stage to count as a return from a game.
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    frames(2);
    // Read from the loop's clock, the one the frames move on, so the three seconds are measured in
    // the test's time and not in wall time.
    const double start = rt::loop::current().time().now_ms();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(frames_until(shown));
    EXPECT_GE(rt::loop::current().time().now_ms() - start, stages::world::stage_world::LOADING_TUTO_MIN_MS);
    EXPECT_EQ(called, (std::vector<std::string>{"game_package", "survival_first_open"}))
        << "the first of the three that shows ends the step; the arrival chain is not walked";
    called.clear();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_TRUE(called.empty()) << "after a game the chain's resume does nothing";
}

TEST_F(stage_world_test, the_back_key_asks_to_leave_and_event_start_goes_to_the_game_behind_the_curtain) {
    ASSERT_TRUE(load_tables());
    open();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    frames(40);
    EXPECT_TRUE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_COMMON));
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_COMMON);
    // Touches go off at once, while the stage changes only after the curtain has come down. In
    // between, the world is still the current stage.
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
    EXPECT_FALSE(screen()->touchable());
    EXPECT_EQ(screens()->current_stage_id(), stage_enum::ID_WORLD);
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_FIELD == screens()->current_stage_id(); }, 120));
    EXPECT_EQ(map(), nullptr) << "leaving tears the map down";
}

TEST_F(stage_world_test, a_hide_while_the_map_waits_for_its_atlases_leaves_nothing_behind) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    // Makes sure the hide below really falls into the wait. With a map already built, the case
    // would prove nothing.
    ASSERT_EQ(map(), nullptr) << "the shared atlases of a fresh process come in a later turn";
    ASSERT_NE(screen()->loading_state(), common_lib::stage::stage_abstract::NOT_LOADED);
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE));
    EXPECT_EQ(screen()->loading_state(), common_lib::stage::stage_abstract::NOT_LOADED);
    // Past the atlases' arrival, the maps' reports and the tips' 3 s.
    phone_.step_ms(stages::world::stage_world::LOADING_TUTO_MIN_MS + 2000);
    frames(10);
    EXPECT_EQ(map(), nullptr) << "no map is built for a hidden screen";
    EXPECT_FALSE(screen()->visible());
    EXPECT_EQ(screen()->loading_state(), common_lib::stage::stage_abstract::NOT_LOADED);
    EXPECT_EQ(screens()->current_stage_id(), stage_enum::ID_IDLE);
    // The next arrival builds one map per world and shows.
    open();
    EXPECT_EQ(map()->map_vec().size(), 8u);
}

// With no worlds there is no map to report, so a screen waiting for a first report would stay
// behind its loading cover. The world map itself still exists and holds an empty list.
TEST_F(stage_world_test, tables_that_make_no_map_still_let_the_screen_show) {
    kolu_test::world_tables tables;
    tables.all_world = R"({"data": []})";
    ASSERT_TRUE(load_tables(tables));
    open();
    EXPECT_TRUE(map()->map_vec().empty());
}

TEST_F(stage_world_test, a_challenge_that_moves_on_while_shown_plays_the_star_fall_and_the_heroine_walks) {
    ASSERT_TRUE(load_tables());
    open();
    auto* world_map = map();
    give_stars(101, 102);
    world_map->refresh();
    EXPECT_EQ(world_map->current_challenge_stage_index(), 103);
    // From the old challenge up to the new one, which is not animated: each
    // passed stage hides its stars at once and lands them 300 ms after the
    // one before (the first, the old current button, redraws its look and
    // lands in the next turn).
    auto* first = world_map->get_stage_btn(101)->get_star();
    auto* second = world_map->get_stage_btn(102)->get_star();
    EXPECT_FALSE(second->visible());
    frames(1);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->last_ani(), star::ANI_FALL);
    EXPECT_FALSE(second->visible()) << "its landing comes 300 ms later";
    phone_.step_ms(stages::world::worldmap::worldmap::STAR_FALL_STEP_MS);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(second->last_ani(), star::ANI_FALL);
    // Stage 103 is the new challenge and was not passed, so it has no stars to land.
    EXPECT_TRUE(world_map->get_stage_btn(103)->get_star()->last_ani().empty());

    EXPECT_TRUE(world_map->get_character()->is_moving());
    // The view must not scroll by itself while she walks.
    EXPECT_FALSE(world_map->util_scroll() && world_map->is_moving_scroll());
    frames(130);
    EXPECT_FALSE(world_map->get_character()->is_moving());
    const auto pos = world_map->get_stage_btn(103)->world_pos();
    EXPECT_DOUBLE_EQ(world_map->get_character()->y(), pos.y - 50);
    EXPECT_TRUE(world_map->get_character()->is_front_view());

    // Nothing changed since the last refresh, so this one must clear the earlier animations and
    // start none.
    world_map->refresh();
    frames(1);
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(first->last_ani().empty()) << "the same challenge again plays nothing";
    EXPECT_TRUE(second->last_ani().empty());
}

TEST_F(stage_world_test, stars_held_before_the_map_was_built_or_left_in_another_world_do_not_fall) {
    ASSERT_TRUE(load_tables());
    give_stars(101, 102);
    open();
    auto* world_map = map();
    EXPECT_EQ(world_map->current_challenge_stage_index(), 103);
    for (std::int32_t index : {101, 102}) {
        EXPECT_TRUE(world_map->get_stage_btn(index)->get_star()->visible()) << index;
        EXPECT_TRUE(world_map->get_stage_btn(index)->get_star()->last_ani().empty()) << "a new map plays no fall";
    }
    // The challenge moves into the next world, whose first stage starts the walk.
    const auto& worlds = logic::world::local_data::getInstance();
    const auto* first_world = worlds.get_data_using_index(0);
    // Guards the walk against a chain that leads back on itself: insert reports false for a node
    // already seen, and the loop ends.
    std::set<const logic::world::connection_data*> seen;
    for (auto* node = first_world->root_stage(); node && seen.insert(node).second; node = node->first_next())
        give_stars(static_cast<std::uint32_t>(node->index()), static_cast<std::uint32_t>(node->index()));
    const std::int32_t second_world = logic::world::info::world_info_manager::getInstance().get_index(2);
    // Stars alone do not carry the challenge over; the second world has to be open too.
    logic::world::info::world_info_manager::getInstance().set_unlock(2, true, false);
    world_map->refresh();
    ASSERT_EQ(world_map->current_challenge_stage_index(),
              worlds.get_data_using_index(static_cast<std::uint32_t>(second_world))->root_stage()->index());
    frames(1);
    for (auto* node = first_world->root_stage(); node; node = node->first_next()) {
        EXPECT_TRUE(world_map->get_stage_btn(node->index())->get_star()->last_ani().empty()) << node->index();
        // The boss stage closes the first world. It is checked before the loop stops, and whatever
        // follows it in the chain is left out.
        if (node == first_world->boss_stage()) break;
    }
}

TEST_F(stage_world_test, back_from_a_game_the_chapter_end_opens_once_the_last_stage_holds_a_star) {
    ASSERT_TRUE(load_tables());
    ui::popups::chapter_book::chapter_popups::install();
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    auto chapter_end_up = [] {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_CHAPTER_END);
    };
    // A failed ASSERT in here leaves only this lambda, not the case, and it needs the lambda to
    // return nothing.
    auto back_from_a_game = [this] {
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
        frames(2);
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
        ASSERT_TRUE(frames_until(shown));
        frames(40);
    };
    open();
    const std::uint32_t last = records.last_level();
    ASSERT_LT(0u, last);
    back_from_a_game();
    EXPECT_FALSE(chapter_end_up()) << "the last stage holds no star";

    // Looks the record up by level, unlike give_stars, because last_level gives a level and not an
    // index.
    records.get_data_using_level(last, 0)->set_info(100, 1);
    // Going by way of the idle stage makes the next arrival an ordinary one, with the star already
    // in place.
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE));
    open();
    frames(40);
    EXPECT_FALSE(chapter_end_up()) << "only on the way back from a game";
    back_from_a_game();
    EXPECT_TRUE(chapter_end_up());
    // Taken away so that the next check can only pass if the popup was opened anew.
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_CHAPTER_END);
    back_from_a_game();
    EXPECT_TRUE(chapter_end_up()) << "after every game";
    ui::popup::gpu::popup_manager::getInstance().remove_item(ui::popup::gpu::popup_enums::POPUP_CHAPTER_END);
}

}  // namespace
}  // namespace world_test
