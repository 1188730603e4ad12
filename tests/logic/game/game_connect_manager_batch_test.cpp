#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "logic/game/family_stand_in.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/network/http_connect.h"
#include "logic/ticket_shop/ticket_shop_entries.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/user_entries.h"
#include "logic/util/number_text.h"
#include "logic/util/util_crypt.h"
#include "logic/session_fixture.h"
#include "runtime/io/local_store.h"

namespace {

using kolu_test::family_stand_in;
using kolu_test::game_server_answer;
using logic::Session;
using logic::game::batch_family;
using logic::game::game_connect_manager;
using logic::user::user_data;

class login_batches_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        // The money and tickets take part in the sync as in the program.
        logic::user::user_entries::install();
        logic::ticket_shop::ticket_shop_entries::install();
        sync_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_SYNC_ANS_PACKET,
                                     [this](const rt::payload&) { ++sync_closed_; });
        basic_sub_ = batches().listen(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET,
                                      [this](const rt::payload&) { ++basic_closed_; });
    }

    game_connect_manager& batches() { return game_connect_manager::getInstance(); }

    // The mark as the settings store holds it on disk.
    bool stored_sync_pending() const {
        const auto record = rt::local_store::value::parse(read_text(storage_ / "game_data.json"), nullptr, false);
        if (!record.is_object()) return false;
        const auto text = logic::util::util_crypt::getInstance().decrypt(record["e"].get<std::string>());
        const auto object = rt::local_store::value::parse(*text);
        return object.value("sync_pending", false);
    }

    static std::string read_text(const std::filesystem::path& in_path) {
        rt::local_store::wait_for_writes();
        std::ifstream in(in_path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static user_data& user() { return user_data::getInstance(); }

    // Play without the server as a start-up without the server frames it:
    // the baseline fixed first.
    static void played_offline(const std::function<void()>& in_play) {
        Session::getInstance().reset();
        logic::game::offline_changes::start_offline();
        in_play();
    }

    void log_in_first_time() {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|fail|notexist"));
        server_->queue_answer("login_first_time_req", game_server_answer::enciphered("0|ok|3||"));
        user().set_uid("new");
        Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return Session::getInstance().did_login(); }));
    }

    std::vector<std::string> packets_after_login() const {
        std::vector<std::string> names = packets();
        std::erase_if(names, [](const std::string& in_name) {
            return in_name == "login_req" || in_name == "login_first_time_req";
        });
        return names;
    }

    int sync_closed_ = 0;
    int basic_closed_ = 0;
    rt::subscription sync_sub_;
    rt::subscription basic_sub_;
};

TEST_F(login_batches_test, offline_both_batches_are_complete_at_once_without_an_event) {
    EXPECT_FALSE(batches().send_sync_req());
    EXPECT_FALSE(batches().send_basic_info_req());
    EXPECT_TRUE(batches().is_received_sync_ans_packet());
    EXPECT_TRUE(batches().is_received_basic_info_packet());
    loop_.step_ms(100);
    EXPECT_EQ(sync_closed_ + basic_closed_, 0);
    EXPECT_EQ(server_->received_count(), 0u);
}

struct decision_case {
    const char* name;
    bool first_login;
    int local_count;
    const char* login_count_answer;  // nullptr: not asked
    bool played_offline;
    bool returns;
    bool uploads;
    int count_after;
};

class sync_decision_test : public login_batches_test, public ::testing::WithParamInterface<decision_case> {};

// The count is kept as the server counts, but what goes up is what the
// device changed without the server, whichever count is ahead: a device
// that started once offline while another device logged in twice still
// uploads its play, merged onto the server's record.
TEST_P(sync_decision_test, uploads_what_the_device_played_offline_whichever_count_is_ahead) {
    const decision_case& c = GetParam();
    if (c.played_offline) played_offline([] { user().set_gold(user().gold() + 480); });
    if (c.first_login) {
        log_in_first_time();
    } else {
        log_in();
    }
    logic::game::offline_changes::start_online();
    user().set_login_count(c.local_count);
    if (c.login_count_answer)
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered(c.login_count_answer));
    server_->set_answer("get_my_info_req", game_server_answer::enciphered("0|1000|0|0|0|undefined"));

    EXPECT_EQ(batches().send_sync_req(), c.returns);
    EXPECT_FALSE(batches().send_sync_req());
    if (c.returns) {
        ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    }

    EXPECT_TRUE(batches().is_received_sync_ans_packet());
    EXPECT_EQ(sync_closed_, c.returns ? 1 : 0);
    EXPECT_EQ(user().login_count(), c.count_after);
    const std::vector<std::string> sent = packets_after_login();
    std::vector<std::string> expected;
    if (c.login_count_answer) expected.push_back("login_count_get_req");
    if (c.uploads) {
        expected.push_back("get_my_info_req");
        expected.push_back("sync_user_req");
    }
    EXPECT_EQ(sent, expected);
    if (c.uploads) {
        EXPECT_EQ("1480", server_->received("sync_user_req").back().field("gold")) << "the server's 1,000 and 480 more";
    }
    EXPECT_FALSE(stored_sync_pending());
    EXPECT_TRUE(logic::game::offline_changes::changed().empty());
}

INSTANTIATE_TEST_SUITE_P(
    cases, sync_decision_test,
    ::testing::Values(decision_case{"equal_counts_without_play", false, 5, "0|5", false, true, false, 5},
                      decision_case{"a_server_ahead_without_play", false, 4, "0|5", false, true, false, 5},
                      decision_case{"equal_counts_after_play", false, 5, "0|5", true, true, true, 5},
                      decision_case{"a_device_ahead_after_play", false, 6, "0|5", true, true, true, 5},
                      decision_case{"a_server_ahead_after_play", false, 4, "0|5", true, true, true, 5},
                      decision_case{"a_first_login_after_offline_play", true, 3, nullptr, true, true, true, 1},
                      decision_case{"a_first_login_without_play", true, 0, nullptr, false, false, false, 0}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// A count that cannot be read decides nothing: nothing goes up, the device
// keeps its count and its record, the player is told, and the sync waits;
// the count is asked again once the player has read the message.
TEST_F(login_batches_test, an_unreadable_login_count_decides_nothing_and_is_asked_again) {
    for (const char* unreadable : {"0", "0|", "0|x1y", "0|2147483648", "0|-1", ""}) {
        SCOPED_TRACE(std::string("answered \"") + unreadable + "\"");
        Session::getInstance().reset();
        popups_.clear();
        sync_closed_ = 0;
        played_offline([] { user().set_gold(user().gold() + 480); });
        const double gold = user().gold();
        const std::size_t before = server_->received_count();
        log_in();
        logic::game::offline_changes::start_online();
        batches().reset();
        user().set_login_count(6);
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered(unreadable));
        server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|" + logic::util::number_text(gold - 480) + "|0|0|0|undefined"));
        ASSERT_TRUE(batches().send_sync_req());
        ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
        EXPECT_EQ("TXT_NETWORK_UNSTABLE {0} {1}", popups_[0].text);
        EXPECT_FALSE(batches().is_received_sync_ans_packet()) << "the sync waits";
        EXPECT_EQ(0, sync_closed_);
        EXPECT_EQ(6, user().login_count());
        EXPECT_EQ(gold, user().gold());
        EXPECT_FALSE(stored_sync_pending());
        EXPECT_EQ(before + 2, server_->received_count()) << "the login and the count only";

        // Told, the player lets it ask again; a count it can read decides.
        server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|5"));
        popups_[0].on_confirm();
        ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
        EXPECT_EQ(1, sync_closed_);
        EXPECT_EQ(5, user().login_count());
        ASSERT_FALSE(server_->received("sync_user_req").empty());
        EXPECT_EQ(logic::util::number_text(gold), server_->received("sync_user_req").back().field("gold"));
    }
}

// Every family the device changed: the server's copy of each read (those
// with a read), in the uploads' order, then the uploads in that order under
// the mark that they are owed; the batch closes after their answers.
TEST_F(login_batches_test, the_sync_reads_each_changed_family_then_uploads_them_in_order) {
    using logic::game::offline_changes;
    using logic::game::record_family;
    struct stand_in_family {
        record_family family;
        std::string read;  // "": none
        std::string upload;
    };
    const std::vector<stand_in_family> families{
        {record_family::user, "get_my_info_req", "sync_user_req"},
        {record_family::ticket, "ticket_get_req", "sync_ticket_req"},
        {record_family::item, "get_item_req", "remove_item_req"},
        {record_family::card, "get_card_have_req", "remove_card_req"},
        {record_family::card_equip, "", "sync_card_equip_req"},
        {record_family::dress, "get_dressroom_have_req", "remove_dress_req"},
        {record_family::help, "get_helps_req", "remove_help_req"},
        {record_family::stage, "get_stage_brief_info_req", "remove_stage_req"},
        {record_family::world, "world_get_req", "remove_world_req"},
        {record_family::heart, "update_heart_req", "sync_heart_req"},
        {record_family::survival_lv, "survival_get_level_req", "sync_survival_lv_req"},
        {record_family::message, "get_message_req", "remove_message_req"},
        {record_family::achievement, "achievement_get_req", "remove_achievement_req"},
        {record_family::achievement_daily, "achievement_daily_get_req", "remove_achievement_daily_req"}};
    std::vector<std::unique_ptr<family_stand_in>> uploads;
    rt::local_store::value changes = rt::local_store::value::object();
    for (const stand_in_family& each : families) {
        uploads.push_back(std::make_unique<family_stand_in>(each.upload, family_stand_in::counted::sync));
        offline_changes::family entry;
        if (!each.read.empty())
            entry.read = [packet = each.read, family = each.family](offline_changes::done_fn in_done) {
                logic::network::http_connect::getInstance().send(
                    packet, rt::http_form(),
                    [family, done = std::move(in_done)](const std::vector<std::string>&) {
                        offline_changes::laid_on(family);
                        done();
                    },
                    true);
            };
        entry.upload = [in = uploads.back().get()] { in->send_batch_request(); };
        offline_changes::set_family(each.family, std::move(entry));
        changes[offline_changes::name_of(each.family)] = rt::local_store::value::object({{"0", {1}}});
    }
    ASSERT_TRUE(logic::game::save_data::getInstance().set_offline_changes(changes));
    std::vector<rt::payload> parts;
    auto part_sub = catch_bus(logic::game::game_enum::EVENT_DATA_TRANSFER_RECEIVED_PART, parts);
    std::size_t parts_at_close = 0;
    auto close_sub = batches().listen(game_connect_manager::EVENT_RECEIVED_SYNC_ANS_PACKET,
                                      [&](const rt::payload&) { parts_at_close = parts.size(); });
    log_in();
    user().set_login_count(1);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|3"));
    server_->set_answer("remove_achievement_daily_req", game_server_answer::held("0|ok"));

    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return !server_->received("remove_achievement_daily_req").empty(); }));

    // Until the last answer is in the batch stays open, and a kill now
    // would leave the mark for the next login, the changes gone with it.
    EXPECT_FALSE(batches().is_received_sync_ans_packet());
    EXPECT_TRUE(stored_sync_pending());
    EXPECT_TRUE(offline_changes::changed().empty());
    EXPECT_EQ(offline_changes::owed_upload().size(), families.size());
    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));

    std::vector<std::string> expected{"login_count_get_req"};
    for (const stand_in_family& each : families)
        if (!each.read.empty()) expected.push_back(each.read);
    for (const stand_in_family& each : families) expected.push_back(each.upload);
    EXPECT_EQ(packets_after_login(), expected);
    EXPECT_EQ(parts.size(), 14u);
    EXPECT_EQ(parts_at_close, 14u);
    EXPECT_EQ(sync_closed_, 1);
    EXPECT_FALSE(stored_sync_pending());
    EXPECT_TRUE(offline_changes::owed_upload().empty());
}

// A read the server answers unreadably holds the sync: nothing goes up,
// the change stays, the player is told and the copy is read again.
TEST_F(login_batches_test, a_server_record_that_cannot_be_read_holds_the_upload_and_is_read_again) {
    played_offline([] { user().set_gold(user().gold() + 480); });
    log_in();
    logic::game::offline_changes::start_online();
    user().set_login_count(5);
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|5"));
    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|lots|0|0|0|undefined"));
    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ("TXT_NETWORK_UNSTABLE {0} {1}", popups_[0].text);
    EXPECT_TRUE(server_->received("sync_user_req").empty());
    EXPECT_FALSE(batches().is_received_sync_ans_packet());
    EXPECT_EQ(480, user().gold()) << "the device keeps its record";
    EXPECT_FALSE(logic::game::offline_changes::changed().empty());

    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|20|0|0|0|undefined"));
    popups_[0].on_confirm();
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    ASSERT_EQ(1u, server_->received("sync_user_req").size());
    EXPECT_EQ("500", server_->received("sync_user_req")[0].field("gold"));
    EXPECT_EQ(500, user().gold());
}

// An upload cut short by a kill is finished first, the device's records as
// they stand, without asking the count or reading the server's copy.
TEST_F(login_batches_test, an_upload_cut_short_is_finished_at_the_next_login_without_asking_the_count) {
    ASSERT_TRUE(logic::game::save_data::getInstance().set_sync_pending(true));
    log_in();
    user().set_login_count(0);
    ASSERT_TRUE(batches().send_sync_req());
    ASSERT_TRUE(pump([&] { return batches().is_received_sync_ans_packet(); }));
    const std::vector<std::string> expected{"sync_user_req", "sync_ticket_req"};
    EXPECT_EQ(packets_after_login(), expected);
    EXPECT_FALSE(stored_sync_pending());
}

TEST_F(login_batches_test, basic_info_closes_after_its_counted_answers_in_its_fixed_order) {
    family_stand_in hearts("update_heart_req", family_stand_in::counted::basic);
    family_stand_in friends("friend_get_req", family_stand_in::counted::no);
    family_stand_in share("share_img_path_get_req", family_stand_in::counted::no);
    game_connect_manager::set_batch_sender(batch_family::basic_heart, [&] { hearts.send_batch_request(); });
    game_connect_manager::set_batch_sender(batch_family::basic_friends, [&] { friends.send_batch_request(); });
    game_connect_manager::set_batch_sender(batch_family::basic_share_img, [&] { share.send_batch_request(); });
    log_in();
    bool closed_before_purchase_answer = false;
    server_->set_answer("purchase_did_before_req", game_server_answer::held("0"));

    ASSERT_TRUE(batches().send_basic_info_req());
    EXPECT_FALSE(batches().send_basic_info_req());
    ASSERT_TRUE(pump([&] { return !server_->received("purchase_did_before_req").empty(); }));
    closed_before_purchase_answer = basic_closed_ > 0;
    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_basic_info_packet(); }));

    EXPECT_FALSE(closed_before_purchase_answer);
    EXPECT_EQ(basic_closed_, 1);
    ASSERT_TRUE(pump([&] { return packets_after_login().size() == 8; }));
    const std::vector<std::string> expected{"update_heart_req",         "friend_get_req",
                                            "purchase_did_before_req",  "name_get_req",
                                            "total_play_count_get_req", "total_survival_score_get_req",
                                            "get_option_info_req",      "share_img_path_get_req"};
    EXPECT_EQ(packets_after_login(), expected);
}

TEST_F(login_batches_test, a_stray_answer_of_a_counted_kind_does_not_close_the_batch) {
    log_in();
    // Sent before the batch opens, so it carries no ticket of it.
    server_->queue_answer("purchase_did_before_req", game_server_answer::held("0"));
    server_->queue_answer("purchase_did_before_req", game_server_answer::held("0"));
    logic::user::user_connect_manager::getInstance().send_get_did_purchase_req();
    ASSERT_TRUE(batches().send_basic_info_req());

    ASSERT_TRUE(pump([&] { return server_->received("purchase_did_before_req").size() == 1; }));
    server_->release_held();
    // The batch's own request goes out only once the stray one is answered.
    ASSERT_TRUE(pump([&] { return server_->received("purchase_did_before_req").size() == 2; }));
    loop_.step_ms(50);
    EXPECT_FALSE(batches().is_received_basic_info_packet());
    EXPECT_EQ(basic_closed_, 0);

    server_->release_held();
    ASSERT_TRUE(pump([&] { return batches().is_received_basic_info_packet(); }));
    EXPECT_EQ(basic_closed_, 1);
}

TEST_F(login_batches_test, counting_is_ignored_while_a_batch_is_not_open_and_reset_reopens_both) {
    EXPECT_FALSE(batches().add_send_basic_packet_count().has_value());
    EXPECT_FALSE(batches().sub_send_sync_packet_count(1));
    log_in();
    ASSERT_TRUE(batches().send_basic_info_req());
    const auto ticket = batches().add_send_basic_packet_count();
    ASSERT_TRUE(ticket.has_value());
    EXPECT_FALSE(batches().sub_send_basic_packet_count(*ticket + 1000));
    batches().reset();
    EXPECT_FALSE(batches().sub_send_basic_packet_count(ticket));
    EXPECT_FALSE(batches().is_received_basic_info_packet());
    EXPECT_TRUE(batches().send_basic_info_req());
}

}  // namespace
