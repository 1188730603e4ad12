// The first step of the start information filled from stage rows: the
// stage line, the stars held, the mission icons and sentence, the move box,
// and the question button, bubble and move box asking for their helps.
#include "ui/popups/start_info/ready_mission/ready_mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../widget_fixture.h"
#include "common_lib/image/image_manager.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_info_manager.h"

namespace ui::popups::start_info::ready_mission {
namespace {

using logic::help::help_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::stage_data::stage_data_enum;
using stage = logic::stage_data::data::stage_data;

// Tile number used as the goal in the break-tile rows; tile_name(CREATURE) gives the name the
// expected sentences carry.
constexpr std::uint32_t CREATURE = 1;
// Stage index that SetUp numbers as level 37. INDEX + 1 gets no level in these tests, which the
// minus-one test depends on.
constexpr std::uint32_t INDEX = 40;

// Each test fills row_, hands its address to set_info together with a help type, and reads the
// result back through panel(), sentence() and icons(). The stage numbers, held stars and help
// requests go through singletons, so SetUp puts known values there before a test looks at the
// step.
class ready_mission_test : public ui_test::widget_fixture {
public:
    void SetUp() override {
        widget_fixture::SetUp();
        unpack({"images/overview_img/icon_distance.png", "images/overview_img/star.png", "images/overview_img/zizi.png",
                "images/overview_img/tile/normal/tile1.png", "images/overview_img/tile/etc/candy.png"});
        // Help requests are recorded instead of opening the popup.
        logic::help::help_manager::getInstance().set_help_popup(
            [] { return false; }, [this](logic::help::help_request in_request) { requests_.push_back(in_request); });
        // Every chapter is 1000 long here, so a distance goal is 1000 times the number of chapters
        // in the row: {1, 2} gives 2000.
        stage::set_chapter_dist_source([](std::uint32_t) { return std::optional<std::uint32_t>(1000); });
        step_ = std::make_shared<ready_mission>(start_info_atlas());
        step_->set_position(104, 300);
        screen()->add_child(step_);
        row_.set_index(INDEX);
        // The first star's score is also the goal a score stage names in its sentence, shown as
        // "12,000".
        row_.set_condition_star1(12000);
        row_.set_condition_star2(24000);
        row_.set_condition_star3(36000);
        row_.set_move_count(25);
        logic::stage_data::info::stage_info_manager::getInstance().get_data(INDEX)->set_level_info(37, 0);
    }
    void TearDown() override {
        // The source is static and would outlast this fixture, so the fixed 1000 is taken out
        // again before the next test.
        stage::set_chapter_dist_source(nullptr);
        step_->clear();
        step_->remove_from_parent();
        widget_fixture::TearDown();
    }

    const mission::mission_gpu& panel() const { return *step_->mission(); }
    std::string sentence() const { return panel().desc()->text(); }
    std::size_t icons() const { return panel().list()->items().size(); }
    // Replaces the row's goals, keeping order, zero counts and repeated tiles exactly as given,
    // because the table test checks how the panel treats those.
    void goals(std::vector<std::pair<std::uint32_t, std::uint32_t>> in_goals) {
        std::vector<logic::stage_data::data::tile_break_data> list;
        for (auto [tile, count] : in_goals) {
            logic::stage_data::data::tile_break_data goal;
            goal.set_index(tile);
            goal.set_count(count);
            list.push_back(goal);
        }
        row_.set_tile_break_vec(list);
    }
    // Takes the name from the tile table instead of a literal, so the expected sentences match
    // whatever text the table holds.
    std::string tile_name(std::uint32_t in_tile) const {
        return logic::tile::tile_info_manager::getInstance().get_name(logic::tile::to_tile_index(in_tile));
    }

    std::shared_ptr<ready_mission> step_;
    stage row_;
    // Filled by the callback set in SetUp, in the order the requests come in.
    std::vector<logic::help::help_request> requests_;
};

TEST_F(ready_mission_test, a_distance_stage_shows_its_distance_without_question_or_bubble) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_DISTANCE);
    row_.set_chapter_vec({1, 2});
    ASSERT_TRUE(step_->set_info(&row_, help_enum::TYPE_NONE));
    EXPECT_EQ(1u, icons());
    // Two chapters of 1000 each make 2000, and the sentence groups the thousands with a comma.
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_MISSION_DISTANCE), {"2,000"}), sentence());
    // TYPE_NONE gives the panel no help to offer, so both ways of asking for one stay hidden.
    EXPECT_FALSE(panel().question()->visible());
    EXPECT_FALSE(panel().new_bubble()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_STAGE), {"37"}), step_->stage_text()->text());
    EXPECT_EQ(text_of(lang_enum::TXT_STAGE_CLEAR_CONDITION), panel().title()->text());
}

TEST_F(ready_mission_test, the_missions_by_base_and_clear_type) {
    struct row {
        std::uint32_t base_type, clear_type;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> goals;
        std::size_t icons;
        std::string sentence;
    };
    // The goal lists cover the edge cases. A chase stage with one tile goal has two icons and so
    // gets the general sentence. {110, 4} with {CREATURE, 0} leaves one icon, since a zero count
    // is dropped. Four goals with CREATURE twice leave three icons, since a repeated tile is shown
    // once. No goals at all gives no icon and an empty sentence, yet set_info still succeeds.
    const row rows[] = {
        {0, stage_data_enum::CLEAR_TYPE_SCORE, {}, 1, logic::lang::lang_format::fill(text_of(lang_enum::TXT_MISSION_SCORE), {"12,000"})},
        {stage_data_enum::BASE_TYPE_CHASE, stage_data_enum::CLEAR_TYPE_DISTANCE, {}, 1, text_of(lang_enum::TXT_HELP_DESC_MISSION_ZIZI)},
        {stage_data_enum::BASE_TYPE_CHASE, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 10}}, 2, text_of(lang_enum::TXT_COMPLETE_THIS_MISSION)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 30}}, 1,
         logic::lang::lang_format::fill(text_of(lang_enum::TXT_MISSION_TILE), {tile_name(CREATURE), "30"})},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{23, 5}}, 1, text_of(lang_enum::TXT_MISSION_MAGIC_DICE)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{110, 4}, {CREATURE, 0}}, 1,
         logic::lang::lang_format::fill(text_of(lang_enum::TXT_MISSION_GET_ITEM), {tile_name(110), "4"})},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {{CREATURE, 3}, {CREATURE, 8}, {110, 2}, {2, 9}}, 3,
         text_of(lang_enum::TXT_COMPLETE_THIS_MISSION)},
        {0, stage_data_enum::CLEAR_TYPE_BREAK_TILE, {}, 0, ""},
    };
    // The same step and row serve every pass, so this also checks that old icons and text are
    // replaced: the last pass goes from three icons to none. Both types and the goals are written
    // each time because row_ keeps its values between passes.
    for (const row& r : rows) {
        row_.set_base_type(r.base_type);
        row_.set_type(r.clear_type);
        goals(r.goals);
        ASSERT_TRUE(step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE));
        EXPECT_EQ(r.icons, icons()) << r.sentence;
        EXPECT_EQ(r.sentence, sentence());
        EXPECT_TRUE(panel().question()->visible());
    }
}

TEST_F(ready_mission_test, one_goal_is_one_big_icon_with_its_count_beside_it_and_the_picture_arrives) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    goals({{CREATURE, 30}});
    step_->set_info(&row_, help_enum::TYPE_MISSION_BREAK_TILE);
    const auto& item = panel().list()->items().at(0);
    EXPECT_EQ("30", item->count_text()->text());
    EXPECT_DOUBLE_EQ(116, item->count_text()->x());
    EXPECT_FALSE(item->reduce_text()) << "the cards lower no goal";
    // The icon is missing at first and comes in during later frames, so up to ten frames are run,
    // stopping as soon as it is there.
    for (int i = 0; i < 10 && !item->icon(); ++i) phone_.frame();
    // Stops the test here when no picture came, as the next line dereferences the icon.
    ASSERT_TRUE(item->icon());
    EXPECT_DOUBLE_EQ(125, item->icon()->width());
}

TEST_F(ready_mission_test, the_move_box_shows_a_limit_and_hides_without_one) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_SCORE);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    EXPECT_TRUE(panel().moves()->visible());
    EXPECT_EQ("25", panel().moves()->count_text()->text());
    EXPECT_FALSE(panel().moves()->add_text()->visible());
    // NO_MOVE_LIMIT is the marker for a stage without a limit. The step has just shown 25, so
    // set_info has to hide a box that is already visible.
    row_.set_move_count(stage::NO_MOVE_LIMIT);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    EXPECT_FALSE(panel().moves()->visible());
}

TEST_F(ready_mission_test, the_first_stage_of_the_game_says_it_is_the_tutorial) {
    // Level 1 replaces the 37 from SetUp. The row is still a distance stage, so the tutorial
    // sentence has to win over the distance one.
    logic::stage_data::info::stage_info_manager::getInstance().get_data(INDEX)->set_level_info(1, 0);
    row_.set_type(stage_data_enum::CLEAR_TYPE_DISTANCE);
    step_->set_info(&row_, help_enum::TYPE_NONE);
    EXPECT_EQ(text_of(lang_enum::TXT_TUTORIAL_STAGE), sentence());
}

TEST_F(ready_mission_test, a_stage_the_map_has_not_numbered_shows_minus_one) {
    // Index 41 was never given a level, so the stage line is filled with -1 instead of being left
    // empty or failing.
    row_.set_index(INDEX + 1);
    row_.set_type(stage_data_enum::CLEAR_TYPE_SCORE);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_STAGE), {"-1"}), step_->stage_text()->text());
    // A null row is refused with false, so a caller can tell that nothing was filled in.
    EXPECT_FALSE(step_->set_info(nullptr, help_enum::TYPE_NONE));
}

TEST_F(ready_mission_test, the_stars_held_show_without_landing) {
    // Two stars held means the second star has its full picture and the third its empty one. The
    // list counts from 0 and the picture names from 1, so stars[1] goes with "popup/star2".
    logic::stage_data::info::stage_info_manager::getInstance().get_data(INDEX)->set_star(2);
    row_.set_type(stage_data_enum::CLEAR_TYPE_SCORE);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    // The stars are already earned when the step opens, so they are set at once and no landing is
    // running.
    EXPECT_FALSE(step_->stars()->is_playing());
    const auto& stars = step_->stars()->stars();
    auto outgame = common_lib::image::image_manager::getInstance().get_atlas("outgame");
    EXPECT_EQ(outgame->get_texture("popup/star2"), stars[1]->img_star()->get_texture());
    EXPECT_EQ(outgame->get_texture("popup/star3_empty"), stars[2]->img_star()->get_texture());
}

TEST_F(ready_mission_test, the_new_bubble_asks_for_the_unseen_mission_help_once_and_then_stays_away) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_SCORE);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    ASSERT_TRUE(panel().new_bubble()->visible());
    // The touch does two things: it sends the request and it marks the help as seen, which is why
    // the bubble is still hidden after the next set_info with the same type.
    touch(panel().new_bubble()->btn());
    ASSERT_EQ(1u, requests_.size());
    EXPECT_EQ(help_enum::TYPE_MISSION_SCORE, requests_[0].type);
    EXPECT_FALSE(requests_[0].is_remove_click_event) << "closable by a tap outside";
    EXPECT_FALSE(requests_[0].callback);
    EXPECT_FALSE(panel().new_bubble()->visible());
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    EXPECT_FALSE(panel().new_bubble()->visible()) << "seen now";
    step(300);
    // The question button ignores the seen mark, so the count goes from 1 to 2 although the bubble
    // no longer shows.
    touch(panel().question());
    ASSERT_EQ(2u, requests_.size()) << "the question button forces it";
}

TEST_F(ready_mission_test, a_touch_on_the_move_box_asks_for_the_move_limit_help) {
    row_.set_type(stage_data_enum::CLEAR_TYPE_SCORE);
    step_->set_info(&row_, help_enum::TYPE_MISSION_SCORE);
    // If this touch outside the box had asked for a help, the size check below would find two
    // requests instead of one.
    down(500, 320);  // beside the box: nothing
    up(500, 320);
    touch(panel().moves());
    ASSERT_EQ(1u, requests_.size());
    EXPECT_EQ(help_enum::TYPE_MOVE_LIMIT, requests_[0].type);
}

TEST_F(ready_mission_test, the_step_flips_out_then_calls_back_and_flips_in_again) {
    step_->show();
    bool out = false;
    // The flip narrows the step by its x scale. At 50 ms it is below 1; by 150 ms the callback has
    // run and the scale is back at 1, ready for show_ani.
    step_->hide_ani([&] { out = true; });
    step(50);
    EXPECT_LT(step_->scale_x(), 1);
    step(100);
    EXPECT_TRUE(out);
    EXPECT_DOUBLE_EQ(1, step_->scale_x());
    step_->show_ani();
    step(150);
    EXPECT_DOUBLE_EQ(1, step_->scale_x());
    // SetUp placed the step at x 104, so reaching 0 shows that the show and flip calls set x
    // themselves.
    EXPECT_DOUBLE_EQ(0, step_->x());
}

// Checks nothing about the layout by itself; it writes a picture of a two-goal stage with one star
// held, for someone to look at.
TEST_F(ready_mission_test, the_step_looks_finished_at_phone_size) {
    logic::stage_data::info::stage_info_manager::getInstance().get_data(INDEX)->set_star(1);
    row_.set_type(stage_data_enum::CLEAR_TYPE_BREAK_TILE);
    goals({{CREATURE, 30}, {110, 6}});
    step_->set_info(&row_, help_enum::TYPE_MISSION_DOUBLE);
    step_->set_position(104, 300);
    // Gives the icons time to arrive before the picture is taken.
    step(300);
    save_screenshot("start_info_mission_step.png");
}

}  // namespace
}  // namespace ui::popups::start_info::ready_mission
