// The success form's level gauge after a new player's first wins, in the
// whole program offline: each run's experience reaches the worn set, and
// the gauge ends filled to that experience's share of the level, up from
// where the run before left it. A win gives a few points of experience
// (a thousandth of its score): the heroine's first levels ask for few
// enough that a win fills a share one sees (with a level 2 at 100, a first
// win filled 2 % of the bar: it stayed empty).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "runtime/io/local_store.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/result/success/gauge.h"
#include "stages/game/result/success/level.h"
#include "stages/game/stage_field.h"
#include "support/app/first_start_road.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/phone_program_test.h"
#include "support/app/whole_program.h"

namespace level_gauge_road_cases {
namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;

class level_gauge_road_test : public kolu_test::phone_program_test {
protected:
    // The worn set's experience and the share of its level that gives.
    static std::int64_t exp() {
        return full_set_info_manager::getInstance().get_exp(full_set_manager::getInstance().current_full_set_index());
    }
    static std::int32_t level_of(std::int64_t in_exp) {
        const auto& sets = full_set_manager::getInstance();
        return sets.calc_level(static_cast<std::int64_t>(sets.current_full_set_index()), in_exp);
    }
    static double share_of(std::int64_t in_exp) {
        const auto& sets = full_set_manager::getInstance();
        const auto set = static_cast<std::int64_t>(sets.current_full_set_index());
        return sets.calc_levelup_ratio(set, sets.calc_level(set, in_exp), in_exp);
    }
};

TEST_F(level_gauge_road_test, after_each_win_the_gauge_is_filled_to_the_experience_the_runs_gave) {
    kolu_test::first_start_road road(program_);
    ASSERT_TRUE(road.to_world_map());
    // The opening lesson counted as played (it gives no experience of the
    // worn set's own), so the first wins are stages 2 and 3, from none.
    {
        rt::local_store::group seed;
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        stages.get_data_using_level(1, 0)->set_info(1000, 3);
        stages.set_last_level(1);
        logic::stage_data::save_data::getInstance().save();
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE, true, false);
        seed.commit();
    }
    kolu_test::restart_program(program_);
    kolu_test::run_hands hands(program_);
    ASSERT_TRUE(hands.log_in_again());
    kolu_test::close_package_offer(program_);
    ASSERT_TRUE(road.map_shown());
    ASSERT_EQ(0, exp()) << "no experience yet";
    std::int32_t left_level = 0;
    double left_at = 0;
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE("win " + std::to_string(win));
        const std::int64_t before = exp();
        ASSERT_EQ(1, road.start_current_stage());
        ASSERT_LE(1u, hands.win_this_run());
        auto field = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        const std::uint32_t gained = field->game_data().game_end_data().exp();
        EXPECT_LT(0u, gained) << "a won run gives experience";
        EXPECT_EQ(before + gained, exp()) << "all of it to the worn set";
        const auto& gauge = hands.form()->level_panel()->gauge();
        EXPECT_FALSE(gauge->is_playing());
        EXPECT_NEAR(share_of(exp()), gauge->current_ratio(), 1e-9);
        EXPECT_LE(0.1, gauge->current_ratio()) << "a bar one can see filled";
        const std::int32_t level = level_of(exp());
        EXPECT_TRUE(level > left_level || gauge->current_ratio() > left_at) << "further on than the last win left it";
        left_level = level;
        left_at = gauge->current_ratio();
        ASSERT_TRUE(hands.close_to_the_map());
    }
}

}  // namespace
}  // namespace level_gauge_road_cases
