// A phone with a network and a game server whose store login gives no
// player id: start cannot log in, so the player is offered the store's
// login again or client mode, instead of an error and start for ever.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "support/app/online_program.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using stages::login::stage_login;
using ui::popups::common::common_popup;

struct login_store_retry_test : kolu_test::online_program_test {
    void SetUp() override { start_online(R"("store_login_answer":"fail",)"); }
    static std::shared_ptr<stage_login> login() { return whole_program::screen<stage_login>(stage_enum::ID_LOGIN); }
    // Waits for start, presses it and waits for the question.
    std::shared_ptr<common_popup> press_start() {
        EXPECT_TRUE(program.run_until(
            [] { return stage_enum::ID_LOGIN == whole_program::screens()->current_stage_id() && login() &&
                        login()->start_button() && login()->start_button()->visible(); },
            2400));
        program.tap(*login()->start_button());
        EXPECT_TRUE(program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); }));
        return whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP);
    }
};

TEST_F(login_store_retry_test, start_offers_the_store_login_again_or_client_mode) {
    auto question = press_start();
    ASSERT_TRUE(question);
    EXPECT_EQ(logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TXT_STORE_LOGIN_FAIL),
              question->message()->text());
    EXPECT_TRUE(logic::user::user_data::getInstance().uid().empty());

    // Yes asks the store again; its answer opens the game anew.
    program.tap(*question->button_of(common_popup::BTN_OK));
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_SPLASH == whole_program::screens()->current_stage_id(); }));

    // No plays in client mode.
    question = press_start();
    ASSERT_TRUE(question);
    program.tap(*question->button_of(common_popup::BTN_CANCEL));
    EXPECT_FALSE(conf::use_server());
    EXPECT_TRUE(program.run_until([] { return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id(); },
                                  2400));
    EXPECT_EQ(0u, server->received_count());
}

}  // namespace
