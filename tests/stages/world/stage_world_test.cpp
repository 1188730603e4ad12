#include "stages/world/stage_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loading/loading_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "stages/world/arrival_links.h"
#include "stages/world/stat/stat.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "ui/popup/gpu/popup_enums.h"

namespace world_test {
namespace {

using stages::world::arrival_links;
using link = arrival_links::link;

struct stage_world_test : world_fixture {
    // Records the links the screen calls, in order; each answers as told.
    std::vector<std::string> called;
    std::vector<rt::hook_handle> places;
    void record(link in_link, const char* in_name, bool in_waits = false) {
        places.push_back(arrival_links::getInstance().set_link(in_link, [this, in_name, in_waits] {
            called.emplace_back(in_name);
            return in_waits;
        }));
    }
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

TEST_F(stage_world_test, the_arrival_chain_walks_in_order_and_its_offers_are_tried_once_per_process) {
    ASSERT_TRUE(load_tables());
    give_stars(101, 101);  // the challenge is level 2: the offers are due
    record_all();
    open();
    // Client mode: the notice needs the server and passes on at once.
    EXPECT_EQ(called, (std::vector<std::string>{"attendance", "login_package", "survival_prev_info", "achievement_alarm"}));
    called.clear();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}))
        << "only the tail runs again";
}

TEST_F(stage_world_test, a_first_arrival_below_level_two_marks_the_offers_tried_for_good) {
    ASSERT_TRUE(load_tables());
    record_all();
    open();
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}));
    EXPECT_TRUE(arrival_links::getInstance().did_send_attendence_req);
    give_stars(101, 105);
    called.clear();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"survival_prev_info", "achievement_alarm"}));
}

TEST_F(stage_world_test, a_link_that_waits_holds_the_chain_until_the_resume_event) {
    ASSERT_TRUE(load_tables());
    give_stars(101, 101);
    record_all();
    places.push_back(arrival_links::getInstance().set_link(link::attendance, [this] {
        called.emplace_back("attendance");
        return true;
    }));
    open();
    EXPECT_EQ(called, (std::vector<std::string>{"attendance"}));
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    EXPECT_EQ(called, (std::vector<std::string>{"attendance", "login_package", "survival_prev_info", "achievement_alarm"}));
}

TEST_F(stage_world_test, back_from_a_game_the_tips_stay_three_seconds_and_the_after_game_popups_run_instead) {
    ASSERT_TRUE(load_tables());
    record_all();
    places.push_back(arrival_links::getInstance().set_link(link::survival_first_open, [this] {
        called.emplace_back("survival_first_open");
        return true;
    }));
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    frames(2);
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
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
    EXPECT_FALSE(screen()->touchable());
    EXPECT_EQ(screens()->current_stage_id(), stage_enum::ID_WORLD);
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_FIELD == screens()->current_stage_id(); }, 120));
    EXPECT_EQ(map(), nullptr) << "leaving tears the map down";
}

TEST_F(stage_world_test, a_hide_while_the_map_waits_for_its_atlases_leaves_nothing_behind) {
    ASSERT_TRUE(load_tables());
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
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
    EXPECT_TRUE(world_map->get_character()->is_moving());
    EXPECT_FALSE(world_map->util_scroll() && world_map->is_moving_scroll());
    frames(130);
    EXPECT_FALSE(world_map->get_character()->is_moving());
    const auto pos = world_map->get_stage_btn(103)->world_pos();
    EXPECT_DOUBLE_EQ(world_map->get_character()->y(), pos.y - 50);
    EXPECT_TRUE(world_map->get_character()->is_front_view());
}

}  // namespace
}  // namespace world_test
