// The whole program, logged in to a stand-in server: a request that keeps
// failing while its owner holds the loading circle brings up the
// network-error popup above the circle, and the player's tap on its retry
// sends the request again at once.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "support/app/online_program.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::game_server_answer;
using kolu_test::whole_program;
using ui::popups::network_error::network_error;

constexpr const char* REVIVAL = logic::network::PacketIDManager::PACKET_REVIVAL_REQ;

struct loading_circle_program_test : kolu_test::online_program_test {
    void SetUp() override {
        start_online();
        // A day without goals: the default "ok" is no list of goals, and
        // its refusal would be told over the screen.
        server->set_answer("achievement_daily_get_req", game_server_answer::enciphered("0"));
    }
    static bool circle_up() {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->blocking();
    }
};

TEST_F(loading_circle_program_test, a_network_error_above_the_circle_takes_the_tap_that_resends_at_once) {
    auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
    ASSERT_TRUE(program.run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                  2400));
    server->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|kolu"));
    program.tap(*login()->start_button());
    ASSERT_TRUE(program.run_until([] { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); }, 2400));
    ASSERT_TRUE(program.run_until([] { return !circle_up(); }));

    // A paid revival waits behind the circle while the server fails it.
    for (int i = 0; i < 3; ++i) server->queue_answer(REVIVAL, game_server_answer::error(503));
    server->queue_answer(REVIVAL, game_server_answer::enciphered("0|ok|0|0|0"));
    logic::game::game_connect_manager::getInstance().send_revival_req(0, false, false, false, 0);
    ASSERT_TRUE(circle_up());
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<network_error>(layer_enum::LAYER_ERROR_POPUP); }));
    EXPECT_TRUE(circle_up()) << "the revival still waits";
    EXPECT_FALSE(common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable());
    ASSERT_EQ(3u, server->received(REVIVAL).size());

    // The tap reaches the popup; the stepped clock stands still from here,
    // so only the retry itself can send the request.
    program.tap(*whole_program::on_layer<network_error>(layer_enum::LAYER_ERROR_POPUP)->retry_button());
    ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [&] { return 4u == server->received(REVIVAL).size(); }));
    EXPECT_TRUE(program.run_until([] { return !circle_up(); })) << "the answer frees the circle";
}

}  // namespace
