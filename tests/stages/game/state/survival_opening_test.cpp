// The opening of a survival run on the real game screen: the walk over the
// bridge with the friends, the wait for the player's start, then the common
// chain at the survival run-up speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "logic/enums.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "obj/character/hero/hero.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "stages/game/state/play_fixture.h"
#include "support/app/game_screens.h"
#include "ui/popups/survival_start_info/survival_start_info.h"

namespace {

using play_test::name_of;
using strings = std::vector<std::string>;
namespace ready = stages::game::state::ready;
using stages::game::state::state_play;

class survival_opening_test : public play_test::play_fixture {
protected:
    static constexpr std::uint32_t BASE_TYPE_SURVIVAL = 2;

    static std::shared_ptr<ui::popups::survival_start_info::survival_start_info> start_info() {
        auto holder = kolu_test::game_screens::gpu()->get_layer(common_lib::layer::layer_enum::LAYER_POPUP);
        for (int i = 0; i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<ui::popups::survival_start_info::survival_start_info>(holder->child_at(i)))
                return found;
        return nullptr;
    }
};

TEST_F(survival_opening_test, she_walks_over_the_bridge_waits_for_the_start_and_then_runs_up_fast) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_SURVIVAL, OPEN_ROAD)));
    ASSERT_EQ("bridge walk", name_of(current()));
    EXPECT_FALSE(run().is_game_start()) << "not started while the lobby waits";
    EXPECT_TRUE(screen()->brain().is_survival_ready_mode());
    EXPECT_FALSE(screen()->brain().is_ready_mode());
    // 200 px/s from the bottom edge up to her play height.
    const double way = logic::enums::HEIGHT - logic::enums::hero_start_pos_y();
    EXPECT_NEAR(way / ready::state_ready_survival_bridge_walk::VEL * 60, frames_in_state(), 2);
    ASSERT_EQ("survival wait", name_of(current()));
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), screen()->hero()->y());
    EXPECT_TRUE(screen()->brain().is_dont_show_pause_popup_mode());
    // The lobby is not part of the game yet; the run waits for its start.
    frames(120);
    EXPECT_EQ("survival wait", name_of(current()));

    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    ASSERT_TRUE(frames_until([] { return &ready::state_ready_survival::getInstance() != current(); }));
    ASSERT_EQ("run", name_of(current()));
    EXPECT_TRUE(run().is_game_start());
    const double y = screen()->hero()->y();
    frames(1);
    EXPECT_NEAR(ready::state_ready_run::VEL_SURVIVAL / 60, y - screen()->hero()->y(), 2) << "the survival run-up speed";
    EXPECT_EQ((strings{"run", "backstep", "start", "play"}), states_until(&state_play::getInstance()));
}

}  // namespace

// The retry road: asked for its start popup, the wait opens the survival
// start information a second in; its START spends a heart and the run runs up.
TEST_F(survival_opening_test, asked_for_its_start_popup_the_wait_opens_the_start_info_whose_start_runs_up) {
    ui::popups::survival_start_info::survival_start_info::install();
    logic::heart::heart_manager::getInstance().set_info(5, 5, 0, 0);
    // The random box's first-time help has been read.
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_RANDOM_BOX, false, false);
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_SURVIVAL, OPEN_ROAD)));
    ready::state_ready_survival::getInstance().set_need_show_start_popup(true);
    ASSERT_TRUE(frames_until([] { return "survival wait" == name_of(current()); }));
    ASSERT_TRUE(frames_until([] {
        auto shown = start_info();
        return shown && shown->visible() && shown->start_button();
    })) << "a second into the wait";
    frames(40);
    const rt::rect button = start_info()->start_button()->bounds_in(&phone_.app().stage());
    phone_.app().tap_px(button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_EQ(4u, logic::heart::heart_manager::getInstance().heart());
    ASSERT_TRUE(frames_until([] { return &ready::state_ready_survival::getInstance() != current(); }));
    EXPECT_EQ("run", name_of(current()));
    EXPECT_EQ(nullptr, start_info()) << "leaving the wait destroys it";
}
