// A player leaves (logout or account change) and the next one starts: the
// first player's hearts, gold, stars, best scores, costume progress, help
// flags and queued popups are gone from memory and from the device. The
// same when the phone's store login gives another account after the first
// played offline: nothing of the first is uploaded into the second's record.
#include <gtest/gtest.h>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/util/number_text.h"
#include "logic/world/save_data.h"
#include "main.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "support/app/online_program.h"
#include "support/app/past_stage_30.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game/settled_run.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/nickname_make/nickname_make.h"
#include "ui/popups/register/input_form.h"
#include "ui/util/gpu/button.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/scale9_btn.h"

namespace {

using logic::help::help_type;

struct account_change_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;

    account_change_test() { main::install_features(); }

    // What the next start-up reads before the first screen: every store.
    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        logic::stage_data::save_data::getInstance().load();
        logic::help::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
    }
};

TEST_F(account_change_test, nothing_of_the_first_player_shows_for_the_next_one) {
    load_stores();
    // The first player plays offline and keeps it all on the device.
    auto& user = logic::user::user_data::getInstance();
    user.set_uid("first");
    user.set_gold(4321);
    auto& hearts = logic::heart::heart_manager::getInstance();
    const std::uint32_t full_hearts = hearts.heart();
    ASSERT_TRUE(hearts.use_heart_local(5));
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    stages.get_data(3)->set_info(2645, 3);
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    worlds.get_data(1)->set_star(3);
    auto& sets = logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    ASSERT_TRUE(sets.set_exp(1, 500));
    ASSERT_TRUE(logic::dress_room::full_set::full_set_manager::getInstance().set_trial(2));
    logic::help::help_manager::getInstance().push_data(help_type{25}, true, false);
    logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_COMMON_POPUP);
    logic::game::save_data::getInstance().set_did_show_prologue(true);
    ASSERT_TRUE(logic::user::save_data::getInstance().save());
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
    ASSERT_TRUE(logic::world::save_data::getInstance().save());

    logic::game::game_manager::getInstance().logout();
    load_stores();

    EXPECT_EQ(logic::user::user_data::getInstance().uid(), "");
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), 0);
    EXPECT_EQ(logic::heart::heart_manager::getInstance().heart(), full_hearts);
    auto& next_stages = logic::stage_data::info::stage_info_manager::getInstance();
    EXPECT_EQ(next_stages.get_data(3)->star(), 0u);
    EXPECT_EQ(next_stages.get_data(3)->best_score(), 0u);
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_data(1)->star(), 0u);
    EXPECT_EQ(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_exp(1), 0);
    EXPECT_FALSE(logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set());
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{25}));
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop()) << "no popup of the first player waits";
    EXPECT_FALSE(logic::game::save_data::getInstance().did_show_prologue());
}

// Two players on one stand-in game server: the first logs in and gets her
// record, then changes to the second player's account; the second one's
// record is all that shows.
struct online_account_change_test : kolu_test::session_fixture {
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        main::install_features();
        players_.install(*server_);
        kolu_test::player_answers::player first;
        first.uid = "first";
        first.nickname = "one";
        first.progress.gold = "900";
        first.progress.ruby = "40";
        first.progress.helps = {"25", "95"};
        players_.add_player(first);
        kolu_test::player_answers::player second;
        second.uid = "second";
        second.nickname = "two";
        second.pw = "secret";
        second.progress.gold = "5";
        players_.add_player(second);
        load_stores();
    }
    void TearDown() override {
        server_.reset();
        session_fixture::TearDown();
    }
    static void load_stores() { account_change_test::load_stores(); }

    // Logs in as the player whose uid the device holds and reads her data
    // and her record of money, as the world map asks for it.
    void log_in_and_read_record(double in_gold_on_server) {
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
        ASSERT_TRUE(logic::game::game_connect_manager::getInstance().send_basic_info_req());
        ASSERT_TRUE(pump([] { return logic::game::game_connect_manager::getInstance().is_received_basic_info_packet(); }));
        ASSERT_TRUE(logic::user::user_connect_manager::getInstance().send_my_info_req("undefined"));
        ASSERT_TRUE(pump([&] { return logic::user::user_data::getInstance().gold() == in_gold_on_server; }));
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(online_account_change_test, the_second_player_sees_only_her_own_record) {
    logic::user::user_data::getInstance().set_uid("first");
    log_in_and_read_record(900);
    ASSERT_TRUE(logic::help::help_manager::getInstance().is_exist(help_type{95}));
    logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->set_info(2645, 3);
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
    logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_COMMON_POPUP);

    bool answered = false;
    ASSERT_TRUE(logic::Session::getInstance().account_login_req("second", "secret",
                                                                [&](const std::vector<std::string>&) { answered = true; }));
    ASSERT_TRUE(pump([&] { return answered && logic::user::user_data::getInstance().uid() == "second"; }));
    EXPECT_FALSE(logic::Session::getInstance().did_login()) << "the second player logs in afresh";
    load_stores();
    log_in_and_read_record(5);

    EXPECT_EQ(logic::user::user_data::getInstance().uid(), "second");
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), 0);
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{95}));
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(help_type{25}));
    EXPECT_EQ(logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->best_score(), 0u);
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop());
    // The server's record of the first player is hers alone.
    EXPECT_EQ(players_.find("first")->progress.gold, "900");
}

}  // namespace

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;

// Two store accounts on one phone, in the whole program against the
// stand-in game server: the first plays online, then once without the
// server; the store login then gives the second account, which registers.
// The device's stores were the first player's: they end before the second
// one's login can upload anything, and each server record stays its own.
class store_account_change_road_test : public kolu_test::online_program_test {
protected:
    static constexpr const char* FIRST = "111111111111111";
    static constexpr const char* SECOND = "222222222222222";
    static constexpr double FIRST_GOLD = 900;
    static constexpr std::uint32_t GIFT_GOLD = 500;

    void SetUp() override {
        start_online(store_login(FIRST));
        players_.install(*server);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    static std::string store_login(const char* in_uid) {
        return std::string(R"("store_login_answer":"ok|)") + in_uid + R"(",)";
    }
    bool start_button_shown() {
        return program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                 2400);
    }

    // The first player: gold and a gift waiting on the server, read on the
    // map, and a stage result kept on the device; then a start without the
    // server, which keeps it all.
    void first_plays_online_then_offline() {
        ASSERT_TRUE(start_button_shown());
        ASSERT_EQ(FIRST, logic::user::user_data::getInstance().uid());
        ASSERT_TRUE(kolu_test::known_named_player(players_, FIRST, kolu_test::map_lessons_seen_on_server()));
        {
            auto first = *players_.find(FIRST);
            first.progress.gold = "900";
            first.mailbox.add("admin", 0, GIFT_GOLD);
            players_.add_player(first);
        }
        program.tap(*login()->start_button());
        ASSERT_TRUE(map_shown());
        logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
        logic::message::connect_manager::getInstance().send_get_message_req();
        ASSERT_TRUE(program.run_until([] {
            return FIRST_GOLD == logic::user::user_data::getInstance().gold() &&
                   1u == logic::message::message_manager::getInstance().data().size();
        }));
        logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->set_info(2645, 3);
        ASSERT_TRUE(logic::stage_data::save_data::getInstance().save());
        // A purchase still in flight when the program stops (its answer never
        // came, the server booked nothing): kept on the device, for her.
        server->queue_answer("buy_goods_req", kolu_test::game_server_answer::cut_off());
        ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(logic::shop::shop_enum::TYPE_GOLD1, 4000,
                                                                               logic::shop::shop_enum::PAY_TYPE_RUBY, 15));
        ASSERT_TRUE(program.run_until([&] { return 1u == server->received("buy_goods_req").size(); }));

        restart_offline();
        ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
        ASSERT_EQ(FIRST, logic::user::user_data::getInstance().uid());
        ASSERT_EQ(FIRST_GOLD, logic::user::user_data::getInstance().gold());
    }

    // The second store account's start, up to the nickname popup a new
    // account's login opens.
    void second_reaches_the_nickname_popup() {
        restart_online(store_login(SECOND));
        ASSERT_TRUE(start_button_shown());
        program.tap(*login()->start_button());
        ASSERT_TRUE(program.run_until(
            [] { return whole_program::popped_in<ui::popups::nickname_make::nickname_make>(layer_enum::LAYER_POPUP); },
            2400));
    }

    // From the nickname popup: the second player names herself, reads the
    // story if this login registered her, and reaches the map.
    void second_names_herself_to_the_map(bool in_registered_now) {
        using ui::popups::nickname_make::nickname_make;
        auto name_popup = whole_program::on_layer<nickname_make>(layer_enum::LAYER_POPUP);
        program.frames(2);
        program.tap(*name_popup->form()->text_write());
        program.app().text_input("둘째토끼");
        program.tap(*name_popup->confirm_button());
        using ui::popups::common::common_popup;
        ASSERT_TRUE(program.run_until(
            [] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); }, 2400));
        program.tap(
            *whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP)->button_of(common_popup::BTN_CONFIRM));
        if (in_registered_now) {
            ASSERT_TRUE(skip_the_prologue()) << "a new account's first login shows the story";
        }
        ASSERT_TRUE(map_shown());
        program.frames(120);
    }

    // Nothing of the first player went to the server, and the second one
    // holds nothing of hers.
    void expect_the_second_starts_fresh_and_nothing_was_uploaded(std::size_t in_requests_before) {
        ASSERT_LT(in_requests_before, server->received_count());
        EXPECT_TRUE(server->received("sync_changes_req").empty());
        const auto& user = logic::user::user_data::getInstance();
        EXPECT_EQ(SECOND, user.uid());
        EXPECT_EQ(0, user.gold());
        EXPECT_EQ(0u, logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->best_score());
        EXPECT_TRUE(logic::message::message_manager::getInstance().data().empty());
        EXPECT_EQ("0", players_.find(SECOND)->progress.gold);
        // The first player's purchase is not the second's to settle or pay.
        EXPECT_EQ(1u, server->received("buy_goods_req").size());
        EXPECT_FALSE(logic::shop::purchase_in_flight::getInstance().kept());
        EXPECT_EQ(0, user.ruby());
        EXPECT_TRUE(players_.find(SECOND)->mailbox.messages.empty());
        // The first player's record is hers alone, her gift still waiting.
        EXPECT_EQ("900", players_.find(FIRST)->progress.gold);
        EXPECT_EQ(1u, players_.find(FIRST)->mailbox.messages.size());
    }

    // Without the server: stage 2 won with three stars on the device, as a
    // run's end books it; the gold it paid.
    static double win_stage_2() {
        const auto* stage = logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(2, 0);
        if (!stage) return -1;
        kolu_test::settled_run::stage_setup setup;
        setup.index = stage->index();
        setup.level = 2;
        kolu_test::settled_run run(setup);
        const logic::game::game_end_data& result = run.settle(kolu_test::settled_run::THREE_STAR_SCORE + 2, 120);
        auto& user = logic::user::user_data::getInstance();
        const double before = user.gold();
        if (!logic::game::game_connect_manager::getInstance().send_game_end(1, 2, 0, &result, 1, "", 30)) return -1;
        return user.gold() - before;
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

// What the first player did without the server waits for her: the second
// account's login sends none of it, and her own next login does.
TEST_F(store_account_change_road_test, a_second_store_account_after_offline_play_starts_fresh_and_the_first_ones_play_waits_for_her) {
    ASSERT_NO_FATAL_FAILURE(first_plays_online_then_offline());
    const double won_offline = win_stage_2();
    ASSERT_LT(0, won_offline);

    // The second store account registers and names herself.
    const std::size_t requests_before = server->received_count();
    ASSERT_NO_FATAL_FAILURE(second_reaches_the_nickname_popup());
    ASSERT_NO_FATAL_FAILURE(second_names_herself_to_the_map(true));
    expect_the_second_starts_fresh_and_nothing_was_uploaded(requests_before);

    // Back on the first store account the device holds nothing of the
    // second's, and the first logs in to her own record.
    restart_online(store_login(FIRST));
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    EXPECT_EQ(FIRST, logic::user::user_data::getInstance().uid());
    ASSERT_TRUE(program.run_until([&] { return !server->received("sync_changes_req").empty(); }, 600));
    const auto sent = server->received("sync_changes_req");
    ASSERT_EQ(1u, sent.size()) << "her change, once, nothing of the second player's";
    EXPECT_EQ(FIRST, sent[0].field("uid").value_or(""));
    ASSERT_TRUE(program.run_until(
        [&] { return logic::util::number_text(FIRST_GOLD + won_offline) == players_.find(FIRST)->progress.gold; }, 600));
    ASSERT_EQ(1u, players_.find(FIRST)->progress.stages.count(2));
    EXPECT_EQ(3, players_.find(FIRST)->progress.stages.at(2).star) << "the stage she won offline";
    EXPECT_EQ("0", players_.find(SECOND)->progress.gold);
}

// The second store account is a returning player past stage 30. Her first
// session on this device, right after the first player's stores ended,
// shows her own record: the stages the server holds, the card shop and
// the survival mode open.
TEST_F(store_account_change_road_test, the_first_session_after_an_account_change_shows_the_players_record) {
    ASSERT_TRUE(start_button_shown());
    ASSERT_TRUE(kolu_test::known_named_player(players_, FIRST, kolu_test::map_lessons_seen_on_server()));
    program.tap(*login()->start_button());
    ASSERT_TRUE(map_shown());
    {
        kolu_test::player_answers::player second;
        second.uid = SECOND;
        second.nickname = "둘째토끼";
        second.progress.helps = kolu_test::map_lessons_seen_on_server();
        for (std::int64_t stage = 1; stage <= kolu_test::SURVIVAL_OPENING_STAGE; ++stage)
            second.progress.stages[stage] = {3000, 3};
        second.progress.worlds[1] = {60, true};
        players_.add_player(second);
    }

    restart_online(store_login(SECOND));
    ASSERT_TRUE(start_button_shown());
    program.tap(*login()->start_button());
    ASSERT_TRUE(map_shown());
    ASSERT_EQ(SECOND, logic::user::user_data::getInstance().uid());
    const auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    std::uint32_t cleared = 0;
    for (std::uint32_t level = 1; level <= kolu_test::SURVIVAL_OPENING_STAGE; ++level)
        if (stages.is_clear_stage(level, 0)) ++cleared;
    EXPECT_EQ(kolu_test::SURVIVAL_OPENING_STAGE, cleared);
    EXPECT_LE(kolu_test::SURVIVAL_OPENING_STAGE, stages.last_level());
    EXPECT_EQ(60u, logic::world::info::world_info_manager::getInstance().get_star(1));
    ASSERT_TRUE(world()->icon_card_shop() && world()->icon_survival_mode());
    EXPECT_FALSE(world()->icon_card_shop()->lock()->visible()) << "the card shop is open";
    EXPECT_FALSE(world()->icon_survival_mode()->lock()->visible()) << "the survival mode is open";
}

// The second account leaves at the nickname popup, before the start-up that
// ends the first one's stores. Her login wrote nothing under her id over
// them: the next start still finds them the first player's, so the second
// one, back again, starts fresh, and the first one, back instead, finds
// her own offline progress.
TEST_F(store_account_change_road_test, a_second_store_account_that_quits_at_the_nickname_popup_takes_nothing_of_the_first) {
    ASSERT_NO_FATAL_FAILURE(first_plays_online_then_offline());

    ASSERT_NO_FATAL_FAILURE(second_reaches_the_nickname_popup());
    restart_offline();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    EXPECT_EQ(FIRST, logic::user::user_data::getInstance().uid());
    EXPECT_EQ(FIRST_GOLD, logic::user::user_data::getInstance().gold()) << "her stores are still hers";
    EXPECT_EQ(2645u, logic::stage_data::info::stage_info_manager::getInstance().get_data(3)->best_score());

    // She leaves at the popup once more, and comes back.
    const std::size_t requests_before = server->received_count();
    ASSERT_NO_FATAL_FAILURE(second_reaches_the_nickname_popup());
    ASSERT_NO_FATAL_FAILURE(second_reaches_the_nickname_popup());
    ASSERT_NO_FATAL_FAILURE(second_names_herself_to_the_map(false));
    expect_the_second_starts_fresh_and_nothing_was_uploaded(requests_before);
}

}  // namespace
