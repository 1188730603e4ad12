/*
 * Flips the option switches and checks what follows: the state in the stores on disk, the events
 * on the game bus and the requests that reach a local server. A change is stored at once, and the
 * vibration, heart and push switches also send a request when an account is logged in. A heart
 * choice made before login waits in the outbox, with a mark in the store that outlives a restart,
 * and goes out when a fitting account logs in. The stores and the outbox are singletons, so each
 * test loads the former at its start and drops the latter at its end.
 */
#include "ui/popups/option/option_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/save_data_pattern.h"
#include "runtime/io/local_store.h"
#include "ui/popups/option/message_option_outbox.h"

namespace ui::popups::option {
namespace {

using logic::user::user_data;
using sw = option_switches;

class option_switches_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        // Reloads both singletons after the session is set up, so a test doesn't start from the
        // switch states that the one before it left in memory.
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    void TearDown() override {
        // A choice still waiting would otherwise be sent by the login of a later test.
        message_option_outbox::getInstance().drop();
        session_fixture::TearDown();
    }

    // The record a store holds on disk, read through a second handle so
    // nothing comes from the singletons' memory.
    struct store_reader : logic::user::save_data_pattern {
        using save_data_pattern::save_data_pattern;
        using save_data_pattern::read_object;
    };
    // When nothing can be read it returns an empty value, so the comparison that follows fails in
    // the normal way and no empty result is dereferenced.
    static rt::local_store::value stored(const char* in_name) {
        store_reader reader(in_name);
        auto object = reader.read_object();
        return object ? *object : rt::local_store::value();
    }
};

TEST_F(option_switches_test, each_switch_is_stored_at_once_and_is_on_disk) {
    for (int type = 0; type < sw::COUNT; ++type) {
        // Each switch has to start on; otherwise finding it off afterwards would prove nothing.
        ASSERT_TRUE(sw::stored_state(type)) << type;
        sw::apply(type, false);
        EXPECT_FALSE(sw::stored_state(type)) << type;
    }
    // The switches are split over two stores: music and effects lie at the top of the game's
    // record, the other three under KEY_INFO in the user's.
    const auto game = stored(logic::game::save_data::DATA_NAME);
    EXPECT_EQ(game[logic::game::save_data::KEY_USE_BGM], false);
    EXPECT_EQ(game[logic::game::save_data::KEY_USE_EFFECT], false);
    const auto user = stored(logic::user::save_data::DATA_NAME)[logic::user::save_data_pattern::KEY_INFO];
    for (const char* key : {"is_enable_vibration", "is_enable_message", "is_enable_push"})
        EXPECT_EQ(user[key], false) << key;
}

TEST_F(option_switches_test, music_asks_the_screen_for_its_track_again_either_way) {
    std::vector<rt::payload> asked;
    // The subscription has to stay in scope for as long as events are to be collected in the
    // vector.
    auto sub = catch_bus(logic::game::game_enum::EVENT_PLAY_BGM, asked);
    sw::apply(sw::TYPE_MUSIC, false);
    sw::apply(sw::TYPE_MUSIC, true);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(option_switches_test, account_switches_send_their_requests_with_the_state_and_database_index) {
    log_in();
    // The login sends requests of its own, so the total at the end is measured from here.
    const std::size_t before = server_->received_count();
    struct row {
        int type;
        const char* packet;
    };
    for (const row& r : {row{sw::TYPE_VIBRATION, "set_option_vibration_req"},
                         row{sw::TYPE_HEART, "set_option_message_req"},
                         row{sw::TYPE_PUSH, "set_option_push_req"}}) {
        sw::apply(r.type, false);
        // The same state again is no change and sends nothing.
        sw::apply(r.type, false);
        // Off, off, on makes two changes, so each row ends with exactly two requests: "0" first,
        // then "1".
        sw::apply(r.type, true);
        ASSERT_TRUE(pump([&] { return server_->received(r.packet).size() == 2; })) << r.packet;
        const auto sent = server_->received(r.packet);
        EXPECT_EQ(sent[0].field("is_enable"), "0") << r.packet;
        EXPECT_EQ(sent[1].field("is_enable"), "1") << r.packet;
        EXPECT_EQ(sent[0].field("uid"), "u1") << r.packet;
        EXPECT_EQ(sent[0].field("db_idx"), "7") << r.packet;
    }
    // A surplus request could still be on its way, so the loop runs a little longer before the
    // total is taken: three switches with two requests each make 6.
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), before + 6);
}

// Only switching off cancels: the count goes to 1 and is still 1 after switching on again.
TEST_F(option_switches_test, switching_push_messages_off_cancels_the_heart_refill_notice) {
    std::vector<rt::payload> cancels;
    auto sub = catch_bus(logic::game::game_enum::EVENT_PHONE_NOTI_CANCEL, cancels);
    sw::apply(sw::TYPE_PUSH, false);
    EXPECT_EQ(cancels.size(), 1u);
    sw::apply(sw::TYPE_PUSH, true);
    EXPECT_EQ(cancels.size(), 1u);
}

TEST_F(option_switches_test, a_heart_choice_made_before_login_is_sent_once_when_the_login_is_accepted) {
    sw::apply(sw::TYPE_HEART, false);
    // Gives a request sent too early the time to arrive, so that an empty list means something.
    loop_.step_ms(100);
    EXPECT_TRUE(server_->received("set_option_message_req").empty());
    EXPECT_TRUE(message_option_outbox::getInstance().is_waiting());

    log_in();
    ASSERT_TRUE(pump([&] { return !server_->received("set_option_message_req").empty(); }));
    const auto sent = server_->received("set_option_message_req");
    // The outbox sends the choice once and then stops waiting, so the login doesn't produce a
    // second copy.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("is_enable"), "0");
    EXPECT_EQ(sent[0].field("db_idx"), "7");
    EXPECT_FALSE(message_option_outbox::getInstance().is_waiting());
}

TEST_F(option_switches_test, a_heart_choice_kept_by_a_run_that_quit_before_login_is_sent_after_the_next_login) {
    sw::apply(sw::TYPE_HEART, false);
    EXPECT_EQ(stored(logic::game::save_data::DATA_NAME)[logic::game::save_data::KEY_MESSAGE_OPTION_PENDING], true);
    // The program quits; the next start finds the mark in the store.
    message_option_outbox::getInstance().drop();
    logic::game::save_data::getInstance().set_message_option_account("");
    message_option_outbox::getInstance().resume();
    ASSERT_TRUE(message_option_outbox::getInstance().is_waiting());

    log_in();
    ASSERT_TRUE(pump([&] { return !server_->received("set_option_message_req").empty(); }));
    EXPECT_EQ(server_->received("set_option_message_req")[0].field("is_enable"), "0");
    // Sending also clears the mark on disk, so the second resume() finds nothing to take up.
    EXPECT_EQ(stored(logic::game::save_data::DATA_NAME)[logic::game::save_data::KEY_MESSAGE_OPTION_PENDING], false);
    message_option_outbox::getInstance().resume();
    EXPECT_FALSE(message_option_outbox::getInstance().is_waiting()) << "sent once";
}

// The choice names the account it was made for: another account's login
// sends nothing of it and drops it.
TEST_F(option_switches_test, a_heart_choice_kept_for_another_account_is_dropped_unsent) {
    // The uid has to be set before the switch is flipped, since the choice is stored together with
    // the account current at that moment.
    user_data::getInstance().set_uid("first");
    sw::apply(sw::TYPE_HEART, false);
    EXPECT_EQ(stored(logic::game::save_data::DATA_NAME)[logic::game::save_data::KEY_MESSAGE_OPTION_UID], "first");

    log_in("second");
    // A request queued after the login reaches the server after anything
    // the login sent.
    logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
    // Once this later request has arrived, a heart request sent by the login would have arrived
    // too, so its absence is certain without a fixed delay.
    ASSERT_TRUE(pump([&] { return !server_->received("get_my_info_req").empty(); }));
    EXPECT_TRUE(server_->received("set_option_message_req").empty()) << "not the second player's choice";
    EXPECT_FALSE(message_option_outbox::getInstance().is_waiting());
    EXPECT_EQ(stored(logic::game::save_data::DATA_NAME)[logic::game::save_data::KEY_MESSAGE_OPTION_PENDING], false);
}

// Off and on again ends where it began, yet a request still goes out. The first one carries "1",
// so the outbox sends the state as it stands at login and not the earlier "0".
TEST_F(option_switches_test, a_heart_choice_turned_back_before_login_still_sends_the_latest_state) {
    sw::apply(sw::TYPE_HEART, false);
    sw::apply(sw::TYPE_HEART, true);
    log_in();
    ASSERT_TRUE(pump([&] { return !server_->received("set_option_message_req").empty(); }));
    EXPECT_EQ(server_->received("set_option_message_req")[0].field("is_enable"), "1");
}

}  // namespace
}  // namespace ui::popups::option
