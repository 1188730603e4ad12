// The road of a first start on a phone with a game server: the store login,
// the splash, the update behind the gauge, start, the login, the nickname
// a nameless player chooses, the start-up loading and on to the world map.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "runtime/io/file_roots.h"
#include "logic/user/user_data.h"
#include "stages/login/stage_login.h"
#include "ui/util/gpu/button.h"
#include "stages/world/stage_world.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/nickname_make/nickname_make.h"
#include "ui/popups/register/input_form.h"
#include "runtime/text/text_input.h"
#include "support/app/online_program.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using ui::popups::common::common_popup;
using ui::popups::nickname_make::nickname_make;
using kolu_test::whole_program;
using stages::login::stage_login;

struct login_online_road_test : kolu_test::online_program_test {
    void SetUp() override { start_online(); }
    static std::shared_ptr<stage_login> login() { return whole_program::screen<stage_login>(stage_enum::ID_LOGIN); }
};

TEST_F(login_online_road_test, a_nameless_player_logs_in_chooses_a_name_and_reaches_the_world_map) {
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_LOGIN == whole_program::screens()->current_stage_id(); }));
    ASSERT_TRUE(program.run_until([] { return login()->start_button() && login()->start_button()->visible(); }, 2400));
    server->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|fail|notexist"));
    server->queue_answer("login_first_time_req", kolu_test::game_server_answer::enciphered("0|ok|7|undefined"));
    program.tap(*login()->start_button());
    EXPECT_TRUE(conf::use_server());
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<nickname_make>(layer_enum::LAYER_POPUP); }, 2400));
    auto popup = whole_program::on_layer<nickname_make>(layer_enum::LAYER_POPUP);
    EXPECT_EQ(stage_enum::ID_LOGIN, whole_program::screens()->current_stage_id()) << "the start-up waits for the name";

    // The player types a Korean name through the text input and confirms it.
    program.frames(2);
    program.tap(*popup->form()->text_write());
    program.app().text_input("구름토끼");
    server->queue_answer("nickname_change_req", kolu_test::game_server_answer::enciphered("0|1|구름토끼"));
    program.tap(*popup->confirm_button());
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); }, 2400));
    ASSERT_EQ(1u, server->received("nickname_change_req").size());
    EXPECT_EQ("구름토끼", server->received("nickname_change_req")[0].field("nickname").value_or(""));
    EXPECT_EQ("구름토끼", logic::user::user_data::getInstance().name());
    program.tap(*whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP)->button_of(common_popup::BTN_CONFIRM));

    // The start-up loading goes on behind the gauge; a first login shows the story.
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id(); }, 2400));
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_NICKNAME_MAKE));
    // Touches come back once the loading circle has faded out.
    EXPECT_TRUE(skip_the_prologue());
}

TEST_F(login_online_road_test, a_returning_player_with_a_name_goes_straight_to_the_world_map) {
    ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); }, 2400));
    server->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|kolu"));
    program.tap(*login()->start_button());
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); }, 2400));
    EXPECT_EQ("kolu", logic::user::user_data::getInstance().name());
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_NICKNAME_MAKE));
    EXPECT_EQ(0u, server->received("login_first_time_req").size());
    // And the map is built and shown; the case does not end in the middle of
    // its build, whose pending loads hold the map until they answer.
    auto world = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    EXPECT_TRUE(program.run_until(
        [&] { return world->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == world->loading_state(); },
        2400));
}

}  // namespace
