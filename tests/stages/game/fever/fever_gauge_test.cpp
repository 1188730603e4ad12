#include "stages/game/fever/fever_gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/table_file_fixture.h"
#include "logic/tile/tile_enum.h"
#include "runtime/codec/json_codec.h"
#include "runtime/io/file_roots.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_ui/busy_board.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud_stand.h"
#include "support/app/stepped_app.h"

namespace {

using stages::game::fever::fever_gauge;
using stages::game::fever::logic::fever_data;
using logic::tile::tile_enum;

// Builds the row through the same load that reads parsed JSON, so the tests name fields by their
// JSON keys.
fever_data row_of(const std::string& in_json) {
    fever_data row;
    row.load(rt::json_codec::parse(in_json).value);
    return row;
}

class fever_gauge_test : public hud_test::hud_stand {
protected:
    // A hidden gauge takes no gain, so it is put on the stage and shown here, before any test adds
    // to it.
    fever_gauge_test() {
        gauge_->set_owner(&stage_);
        phone_.stage().add_child(gauge_);
        gauge_->show();
        gauge_->set_info(0, &row_);
    }

    std::int32_t value() { return stage_.game_data().fever_gauge(); }
    // Counts the recorded calls since the fixture was built, so a second fever in the same test
    // reads as 2.
    std::size_t fevers_started() { return stage_.calls_named("change_state_fever_start").size(); }

    // The value drains by r each second. Each match size has a base gain and, under the key ending
    // in c, an extra for combos: a match of three gives 10, or 12 from the second combo on.
    fever_data row_ = row_of(R"({"r": 100, "a3": 10, "a3c": 2, "a4": 20, "a4c": 4, "a5": 30, "a5c": 6,
                                 "a33": 40, "a33c": 8})");
    std::shared_ptr<fever_gauge> gauge_ = std::make_shared<fever_gauge>();
};

TEST_F(fever_gauge_test, matches_add_the_base_gain_and_from_the_second_combo_the_extra) {
    struct gain {
        std::int32_t kind;
        std::uint32_t combo;
        std::int32_t amount;
        std::int32_t added;
    };
    // The unknown kind 7 adds nothing and still returns true. All gains together come to 215, far
    // below the full 2000, so no fever starts and empties the gauge midway.
    for (const gain& each : {gain{tile_enum::MATCH_TILE_3, 1, 0, 10}, gain{tile_enum::MATCH_TILE_3, 2, 0, 12},
                             gain{tile_enum::MATCH_TILE_4, 0, 0, 20}, gain{tile_enum::MATCH_TILE_4, 5, 0, 24},
                             gain{tile_enum::MATCH_TILE_5, 3, 0, 36}, gain{tile_enum::MATCH_TILE_3x3, 1, 0, 40},
                             gain{tile_enum::MATCH_TILE_3x3, 2, 0, 48}, gain{7, 4, 0, 0},
                             // A sweep's gain per row replaces the match gain; a gain of 0 counts as none.
                             gain{0, 0, 15, 15}, gain{0, 0, 0, 10}}) {
        const std::int32_t before = value();
        EXPECT_TRUE(gauge_->add_gauge(each.kind, each.combo, each.amount));
        EXPECT_EQ(before + each.added, value()) << each.kind << " at combo " << each.combo;
    }
    EXPECT_FALSE(gauge_->is_decreasing());
}

TEST_F(fever_gauge_test, a_gain_draws_the_bar_at_a_full_bar_in_three_seconds) {
    ASSERT_TRUE(gauge_->add_gauge_using_item(logic::tile::to_number(tile_enum::TILE_ITEM_FEVER2)));
    EXPECT_EQ(1000, value());
    // The value jumps at once, but the bar has not moved because no time has passed.
    EXPECT_DOUBLE_EQ(0, gauge_->shown_ratio());
    phone_.step_ms(750);
    EXPECT_NEAR(0.25, gauge_->shown_ratio(), 0.02);
    // Half a bar takes 1500 ms of the three seconds. At 1750 ms in total the bar must have stopped
    // exactly at 0.5 and not run on.
    phone_.step_ms(1000);
    EXPECT_DOUBLE_EQ(0.5, gauge_->shown_ratio());
    // Drawing never writes back.
    EXPECT_EQ(1000, value());
}

TEST_F(fever_gauge_test, a_hidden_gauge_or_a_fever_takes_no_gain_and_only_fever_potions_count) {
    stage_.stand_in().fever_mode = true;
    EXPECT_FALSE(gauge_->add_gauge_using_item(logic::tile::to_number(tile_enum::TILE_ITEM_FEVER1)));
    EXPECT_FALSE(gauge_->add_gauge(tile_enum::MATCH_TILE_5, 3));
    stage_.stand_in().fever_mode = false;
    gauge_->set_visible(false);
    EXPECT_FALSE(gauge_->add_gauge_using_item(logic::tile::to_number(tile_enum::TILE_ITEM_FEVER1)));
    EXPECT_FALSE(gauge_->add_gauge(tile_enum::MATCH_TILE_5, 3));
    EXPECT_EQ(0, value());
    gauge_->set_visible(true);
    // This number lies past the first fever potion and belongs to an item that is no fever potion,
    // so it is refused although the gauge is visible and no fever runs.
    EXPECT_FALSE(gauge_->add_gauge_using_item(logic::tile::to_number(tile_enum::TILE_ITEM_FEVER1) + 2));
    EXPECT_TRUE(gauge_->add_gauge_using_item(logic::tile::to_number(tile_enum::TILE_ITEM_FEVER1)));
    EXPECT_EQ(fever_gauge::FEVER1_GAUGE, value());
}

TEST_F(fever_gauge_test, a_full_gauge_waits_for_a_state_that_allows_the_fever) {
    stage_.fever_start_allowed = false;  // a time stop
    gauge_->add_gauge(0, 0, 1990);
    // 1990 + 10 fills the gauge exactly to 2000, and it stays full because the stage does not
    // allow a start.
    gauge_->add_gauge(tile_enum::MATCH_TILE_3, 1);
    EXPECT_EQ(2000, value());
    EXPECT_EQ(0u, fevers_started());
    stage_.fever_start_allowed = true;
    // The gauge does not start by itself once the stage allows it; the next gain makes it check
    // again.
    EXPECT_TRUE(gauge_->add_gauge(tile_enum::MATCH_TILE_3, 1));
    EXPECT_EQ(1u, fevers_started());
    EXPECT_EQ(0, value());
    EXPECT_DOUBLE_EQ(0, gauge_->shown_ratio());
    // Three seconds would be enough to draw a whole bar, so this shows that the emptied bar does
    // not go on towards the old value.
    phone_.step_ms(3000);
    EXPECT_DOUBLE_EQ(0, gauge_->shown_ratio());

    // The sweep's end checks without the state test; an unfilled gauge never starts.
    stage_.fever_start_allowed = false;
    // 1999 is one short of full. The 5 added next fill it, but with starts disallowed the gain
    // itself starts nothing and check_complete has to.
    gauge_->add_gauge(0, 0, 1999);
    EXPECT_FALSE(gauge_->check_complete(false));
    gauge_->add_gauge(0, 0, 5);
    EXPECT_TRUE(gauge_->check_complete(false));
    EXPECT_EQ(2u, fevers_started());
}

TEST_F(fever_gauge_test, a_drain_falls_at_the_rate_a_pause_ends_it_and_a_held_run_resumes_it) {
    // Each use begins with a reset, so the three parts below do not depend on one another. The bar
    // needs 1500 ms to draw 1000 of 2000, and then four seconds at 100 a second leave 600.
    auto fill_and_drain_four_seconds = [this] {
        gauge_->reset();
        gauge_->set_info(0, &row_);
        gauge_->add_gauge(0, 0, 1000);
        phone_.step_ms(1500);
        ASSERT_TRUE(gauge_->start_decrease());
        phone_.step_ms(4000);
        EXPECT_NEAR(600, value(), 2);
    };
    fill_and_drain_four_seconds();
    // The remaining 600 need six seconds, and the extra 100 ms carry the drain past its end.
    phone_.step_ms(6100);
    EXPECT_EQ(0, value());
    EXPECT_FALSE(gauge_->is_decreasing());

    // Pausing the run ends the drain for good.
    fill_and_drain_four_seconds();
    // Stopping comes before the timer pause, so the later resume finds no drain to carry on.
    gauge_->stop_decrease();
    gauge_->timer_pause();
    stage_.set_is_pause(true);
    phone_.step_ms(3000);
    stage_.set_is_pause(false);
    gauge_->timer_resume();
    phone_.step_ms(10000);
    EXPECT_NEAR(600, value(), 2);

    // A state that holds the run only pauses it.
    fill_and_drain_four_seconds();
    // Here only the timer is paused. The gauge still counts as decreasing, and resume picks the
    // drain up at 600.
    gauge_->timer_pause();
    phone_.step_ms(3000);
    EXPECT_NEAR(600, value(), 2);
    EXPECT_TRUE(gauge_->is_decreasing());
    gauge_->timer_resume();
    // Five seconds leave about 100, and the next 1.1 seconds empty it. Time that passed during the
    // pause must not count, or the value would already be 0.
    phone_.step_ms(5000);
    EXPECT_GT(value(), 0);
    phone_.step_ms(1100);
    EXPECT_EQ(0, value());
}

TEST_F(fever_gauge_test, no_drain_without_value_or_rate_and_a_gain_ends_a_drain) {
    EXPECT_FALSE(gauge_->start_decrease());
    const fever_data still = row_of(R"({"r": 0})");
    gauge_->set_info(0, &still);
    gauge_->add_gauge(0, 0, 500);
    EXPECT_FALSE(gauge_->start_decrease());
    gauge_->set_info(0, &row_);
    // Drawing 500 of 2000 takes 750 ms, so the bar has settled before the drain starts.
    phone_.step_ms(1000);
    ASSERT_TRUE(gauge_->start_decrease());
    phone_.step_ms(1000);
    const std::int32_t drained = value();
    EXPECT_NEAR(400, drained, 2);
    gauge_->add_gauge(0, 0, 100);
    EXPECT_FALSE(gauge_->is_decreasing());
    phone_.step_ms(3000);
    // Had the drain gone on, three seconds would have taken another 300.
    EXPECT_EQ(drained + 100, value());
}

TEST_F(fever_gauge_test, reset_empties_value_bar_and_text_and_clear_lets_go_of_everything) {
    gauge_->add_gauge(0, 0, 800);
    phone_.step_ms(2000);
    ASSERT_FALSE(gauge_->level_text()->text().empty());
    EXPECT_TRUE(gauge_->reset());
    EXPECT_EQ(0, value());
    EXPECT_DOUBLE_EQ(0, gauge_->shown_ratio());
    EXPECT_EQ("", gauge_->level_text()->text());
    EXPECT_FALSE(std::make_shared<fever_gauge>()->reset());  // never on screen, never built
    // After clear the gauge refuses gains and its level text is null, so callers must check before
    // using the text.
    EXPECT_TRUE(gauge_->clear());
    EXPECT_FALSE(gauge_->add_gauge(0, 0, 100));
    EXPECT_EQ(nullptr, gauge_->level_text());
}

TEST_F(fever_gauge_test, the_survival_bar_with_a_filling_gauge_over_the_board) {
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    phone_.stage().add_child_at(kolu_test::busy_board(), 0);
    auto bar = std::make_shared<stages::game::game_ui::hud::survival::hud_survival>();
    phone_.stage().add_child(bar);
    bar->set_info(3);
    bar->set_dist(456);
    gauge_->set_position(stages::game::game_ui::hud::survival::hud_survival::FEVER_X,
                         stages::game::game_ui::hud::survival::hud_survival::FEVER_Y);
    bar->add_child(gauge_);
    bar->show();
    gauge_->set_info(1, &row_);
    gauge_->add_gauge(0, 0, 1300);
    // 1300 of 2000 takes 1950 ms to draw, so the picture shows the bar at rest.
    phone_.step_ms(3000);
    shoot("hud_survival_fever_gauge.png");
}

// The level text reads the fever table's last level.
class fever_level_text_test : public kolu_test::table_file_fixture {};

TEST_F(fever_level_text_test, the_number_of_the_coming_fever_stops_at_the_last_level) {
    // Five empty rows are enough, since only the number of levels matters here.
    ASSERT_EQ(report::loaded, load(stages::game::fever::logic::local_data::getInstance(),
                                   stages::game::fever::logic::local_data::FILENAME, R"([{}, {}, {}, {}, {}])"));
    logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
    kolu_test::stepped_app phone;
    auto gauge = std::make_shared<fever_gauge>();
    phone.stage().add_child(gauge);
    const fever_data row;
    EXPECT_FALSE(gauge->set_info(0, nullptr));
    const std::string word = logic::lang::text_of(logic::lang::lang_enum::TXT_FEVER);
    const auto at = word.find("{0}");
    ASSERT_NE(std::string::npos, at);
    // The text shows the level plus one but stops at the table's last index: level 3 gives 4, and
    // level 4 gives 4 again and not 5.
    for (const auto& [level, shown] : {std::pair{0u, "1"}, {1u, "2"}, {3u, "4"}, {4u, "4"}}) {
        // The replacement below works on a copy of the word, so the position of its placeholder
        // stays right for every pass.
        ASSERT_TRUE(gauge->set_info(level, &row));
        EXPECT_EQ(std::string(word).replace(at, 3, shown), gauge->level_text()->text()) << level;
    }
}

}  // namespace
