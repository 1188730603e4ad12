// The road from the world map into the survival lobby in the whole program.
// Online: a returning player with stage 30 cleared, in a first season (no
// league), taps the map's survival icon; the season's end time is asked,
// the survival stage opens, the heroine walks over the bridge and the lobby
// opens a second into the ready state with the mode's description; ready
// slides it out and only then asks for the survival start info with the
// survival stage; close goes back to the map. Offline the same icon enters
// without a request and the lobby shows its login prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../popup/test_popup.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/world/info/world_info_manager.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/past_stage_30.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/survival_ready/survival_ready.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popup::gpu::popup_enums;
using ui::popups::survival_ready::survival_ready;


// Stands for the survival start info, which its own feature builds: it
// records when it is asked for and with what.
class start_info_stand_in {
public:
    start_info_stand_in() {
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_SURVIVAL_START_INFO, [this] {
            ui_test::test_popup_options options;
            options.from_atlas = false;
            auto made = std::make_shared<ui_test::test_popup>(options, log_);
            made_ = made;
            return made;
        });
    }
    std::shared_ptr<ui_test::test_popup> made() const { return made_.lock(); }

private:
    ui_test::popup_log log_;
    std::weak_ptr<ui_test::test_popup> made_;
};

std::shared_ptr<stages::world::stage_world> the_map() {
    return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
}

std::shared_ptr<survival_ready> the_lobby() { return whole_program::on_layer<survival_ready>(layer_enum::LAYER_POPUP); }

bool on_the_map() { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); }

// The lobby popped in over the survival stage.
bool lobby_over_the_survival_stage(whole_program& io_program) {
    return io_program.run_until(
        [] {
            return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id() &&
                   whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP);
        },
        60 * 30);
}

class survival_ready_road_test : public kolu_test::past_stage_30_online_test {};

TEST_F(survival_ready_road_test, online_the_survival_icon_asks_the_end_time_and_leads_over_the_bridge_to_the_lobby) {
    ASSERT_NO_FATAL_FAILURE(log_in_past_stage_30());
    start_info_stand_in start_info;
    auto* icon = the_map()->icon_survival_mode();
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->visible());
    const std::size_t asked = server->received("survival_get_end_time_req").size();
    program.tap(*icon);
    ASSERT_TRUE(program.run_until([&] { return asked < server->received("survival_get_end_time_req").size(); }))
        << "the season's end is asked first";
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_CLICK_SURVIVAL_ICON));
    ASSERT_TRUE(lobby_over_the_survival_stage(program)) << "the survival stage, then the lobby";
    auto lobby = the_lobby();
    EXPECT_EQ(logic::stage_data::local_data::getInstance().survival_mode_index(),
              logic::stage_data::stage_data_manager::getInstance().current_stage()->index());
    EXPECT_EQ(survival_ready::STEP_WELCOME, lobby->step()) << "a first season: no league yet";
    EXPECT_TRUE(lobby->welcome_page()->desc_box()->visible()) << "logged in: the mode's description";
    EXPECT_FALSE(lobby->welcome_page()->login_box()->visible());
    EXPECT_LE(1u, server->received("survival_get_info_req").size());
    EXPECT_LE(1u, server->received("survival_get_prev_info_req").size());
    ASSERT_TRUE(program.run_until([&] { return lobby->ready_button()->btn()->enabled(); })) << "the season's end known";

    program.tap(*lobby->ready_button()->btn());
    program.frames(5);
    EXPECT_FALSE(start_info.made()) << "the start info waits for the lobby's slide";
    ASSERT_TRUE(program.run_until([&] { return start_info.made() && start_info.made()->visible(); }));
    EXPECT_FALSE(lobby->visible());
    const rt::payload& asked_for = start_info.made()->kept();
    EXPECT_EQ(logic::stage_data::local_data::getInstance().survival_mode_index(), asked_for["stage_index"].as_int(-1));
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_index(1), asked_for["world_index"].as_int(-1));

    // The start info closed without starting brings the same lobby back.
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_SURVIVAL_START_INFO);
    ASSERT_TRUE(ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_SURVIVAL_READY));
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP); }));
    EXPECT_EQ(lobby, the_lobby());
    program.tap(*lobby->close_button());
    ASSERT_TRUE(program.run_until([] { return on_the_map() && the_map() && the_map()->visible(); }, 60 * 10))
        << "close goes back to the map";
}

TEST_F(survival_ready_road_test, online_a_season_being_settled_keeps_the_player_on_the_map) {
    ASSERT_NO_FATAL_FAILURE(log_in_past_stage_30());
    players_.survival().set_remain_minutes(0);
    program.tap(*the_map()->icon_survival_mode());
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<ui::popup::gpu::popup>(layer_enum::LAYER_POPUP_TOP); }))
        << "the season-resetting notice";
    program.frames(60);
    EXPECT_TRUE(on_the_map());
    EXPECT_FALSE(the_lobby());
}

class survival_ready_offline_road_test : public kolu_test::past_stage_30_offline_test {};

TEST_F(survival_ready_offline_road_test, offline_the_survival_icon_enters_at_once_and_the_lobby_asks_to_connect) {
    ASSERT_TRUE(to_calm_map_past_stage_30());
    auto* icon = the_map()->icon_survival_mode();
    ASSERT_TRUE(icon && icon->visible());
    program_->tap(*icon);
    ASSERT_TRUE(lobby_over_the_survival_stage(*program_));
    auto lobby = the_lobby();
    EXPECT_TRUE(lobby->welcome_page()->login_box()->visible()) << "offline: the login prompt";
    EXPECT_TRUE(lobby->ready_button()->btn()->enabled());
    EXPECT_FALSE(lobby->remain_time_line()->visible());
    program_->tap(*lobby->close_button());
    ASSERT_TRUE(program_->run_until([] { return on_the_map() && the_map() && the_map()->visible(); }, 60 * 10));
}

}  // namespace
