// The paid requests of a run and of the map against the stand-in server
// when the answer is lost after the server booked them: the stage pass and
// the stage help of a stage, a world's unlock, a survival level. The
// connection is reset before the answer and the game sends again; each
// request keeps one key over its resends, so the server books it once,
// answers the resend as the first, and the device applies that answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_fixture.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "support/game_server/player_answers.h"

namespace {

using kolu_test::game_server_request;

// Sent at least twice (a loaded machine may let the stepped clock pass a
// further resend's time while an answer is on its way), every time with
// the one key.
void expect_one_key(const std::vector<game_server_request>& in_sent) {
    ASSERT_LE(2u, in_sent.size());
    const std::string key = in_sent[0].field("unique_str").value_or("");
    EXPECT_FALSE(key.empty());
    for (const auto& again : in_sent) EXPECT_EQ(key, again.field("unique_str").value_or("")) << "one key over the resends";
}

using pump_fn = std::function<bool(const std::function<bool()>&)>;

// The game's clock runs on until the request went again.
bool resent(rt::loop& io_loop, const kolu_test::game_server& in_server, const std::string& in_packet,
            const pump_fn& in_pump) {
    return in_pump([&] {
        io_loop.step_ms(50);
        return 2 <= in_server.received(in_packet).size();
    });
}

// Player u1 holds 50,000 gold and 500 rubies on the server and has played
// stage 2 (world 1) three times without clearing it.
class paid_resend_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        players_.install(*server_);
        kolu_test::player_answers::player who;
        who.uid = "u1";
        who.progress.gold = "50000";
        who.progress.ruby = "500";
        who.progress.stage_plays[2] = 3;
        players_.add_player(who);
        log_in("u1");
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(
            logic::stage_data::local_data::getInstance().get_data_using_index(102));
        logic::world::world_manager::getInstance().set_current_world_info(0);
    }
    // The first request of in_packet is booked, then its connection reset.
    bool lose_first_answer_of(const std::string& in_packet) {
        players_.install_losing_first_answer(*server_, in_packet);
        return resent(loop_, *server_, in_packet, [this](const std::function<bool()>& in_done) { return pump(in_done); });
    }
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }

    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(paid_resend_test, a_stage_pass_whose_answer_was_lost_is_paid_once_and_booked_once) {
    std::vector<rt::payload> bought;
    rt::subscription sub = catch_bus(logic::game::game_enum::EVENT_STAGE_BUY, bought);
    logic::stage_data::connect_manager::getInstance().send_stage_buy_req(1, 2, 0, 640);
    ASSERT_TRUE(lose_first_answer_of("stage_buy_req"));
    ASSERT_TRUE(pump([&] { return !bought.empty(); })) << "the resend's answer is the first one's";
    loop_.step_ms(100);
    expect_one_key(server_->received("stage_buy_req"));
    EXPECT_TRUE(popups_.empty());
    EXPECT_EQ(1u, bought.size());
    EXPECT_EQ("494", record().progress.ruby) << "the pass's 6 rubies once";
    EXPECT_EQ(1, record().progress.stages[2].star);
    EXPECT_EQ(1, record().progress.worlds[1].star);
    EXPECT_EQ(1u, logic::stage_data::info::stage_info_manager::getInstance().get_star(102));
}

TEST_F(paid_resend_test, a_stage_help_whose_answer_was_lost_is_paid_once) {
    std::vector<rt::payload> helped;
    rt::subscription sub = catch_bus(logic::game::game_enum::EVENT_STAGE_HELP, helped);
    logic::stage_data::connect_manager::getInstance().send_stage_help_req(1, 2, 0);
    ASSERT_TRUE(lose_first_answer_of("stage_help_req"));
    ASSERT_TRUE(pump([&] { return !helped.empty(); }));
    loop_.step_ms(100);
    expect_one_key(server_->received("stage_help_req"));
    ASSERT_EQ(1u, helped.size());
    EXPECT_TRUE(helped[0].as_bool());
    EXPECT_EQ("497", record().progress.ruby) << "the help's 3 rubies once";
}

TEST_F(paid_resend_test, a_world_unlock_whose_answer_was_lost_is_paid_once) {
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    logic::user::user_data::getInstance().set_gold(50000);
    int failures = 0;
    ASSERT_TRUE(logic::world::world_manager::getInstance().send_unlock_world(1, 2, false, [&] { ++failures; }));
    ASSERT_TRUE(lose_first_answer_of("unlock_world_req"));
    ASSERT_TRUE(pump([&] { return worlds.get_data(1)->did_unlock(); }));
    loop_.step_ms(100);
    expect_one_key(server_->received("unlock_world_req"));
    EXPECT_EQ(0, failures);
    EXPECT_EQ("47000", record().progress.gold) << "world 2's 3,000 gold once";
    EXPECT_TRUE(record().progress.worlds[2].did_unlock);
}

class paid_level_resend_test : public kolu_test::survival_fixture {};

TEST_F(paid_level_resend_test, a_survival_level_whose_answer_was_lost_is_paid_once) {
    log_in("u1");
    ASSERT_TRUE(link().send_buy_level_req(2));
    players_.install_losing_first_answer(*server_, "survival_buy_level_req");
    ASSERT_TRUE(resent(loop_, *server_, "survival_buy_level_req",
                       [this](const std::function<bool()>& in_done) { return pump(in_done); }));
    ASSERT_TRUE(pump([] { return !link().is_buying(); }));
    loop_.step_ms(100);
    expect_one_key(server_->received("survival_buy_level_req"));
    EXPECT_EQ(2u, manager().enable_level());
    EXPECT_EQ("350", players_.find("u1")->progress.ruby) << "150 rubies once";
    EXPECT_EQ(0, failed_buys_);
}

}  // namespace
