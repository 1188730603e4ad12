// The queue's order (a kept request's too), its turn between the two
// hosts, its refusal while offline, and the bodies it posts.
#include "logic/network/PacketIDManager.h"
#include "http_connect_fixture.h"
#include "runtime/io/local_store.h"

namespace {

using kolu_test::game_server_answer;
using logic::network::PacketIDManager;
using answers = std::vector<std::vector<std::string>>;

class http_connect_queue : public kolu_test::http_connect_fixture {};

// Fields are added in the order given, and that order is visible in the posted body.
rt::http_form fields(std::initializer_list<std::pair<const char*, const char*>> in_fields) {
    rt::http_form form;
    for (const auto& [name, value] : in_fields) form.add(name, value);
    return form;
}

TEST_F(http_connect_queue, sends_one_request_at_a_time_in_order_to_alternating_hosts) {
    first_->set_answer("a_req", game_server_answer::enciphered("x|a"));
    second_->set_answer("b_req", game_server_answer::enciphered("x|b"));
    first_->set_answer("c_req", game_server_answer::enciphered("x|c"));
    answers got;
    std::size_t sent_when_a_answered = 0;
    ASSERT_TRUE(queue().send("a_req", rt::http_form{}, [&](const std::vector<std::string>& in_answer) {
        // Counted inside the callback, at the moment the first answer arrives. A value of 1 means
        // that neither of the two waiting requests had been sent yet.
        sent_when_a_answered = first_->received_count() + second_->received_count();
        got.push_back(in_answer);
    }, true));
    ASSERT_TRUE(queue().send("b_req", rt::http_form{}, keep(got), true));
    ASSERT_TRUE(queue().send("c_req", rt::http_form{}, keep(got), true));

    ASSERT_TRUE(pump([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (answers{{"x", "a"}, {"x", "b"}, {"x", "c"}}));
    EXPECT_EQ(sent_when_a_answered, 1u);
    // Three requests over two hosts: the first and third land on first_, the second on second_.
    ASSERT_EQ(first_->received().size(), 2u);
    EXPECT_EQ(first_->received()[0].packet, "a_req");
    EXPECT_EQ(first_->received()[1].packet, "c_req");
    ASSERT_EQ(second_->received().size(), 1u);
    EXPECT_EQ(second_->received()[0].packet, "b_req");
}

TEST_F(http_connect_queue, a_request_queued_by_a_callback_goes_behind_those_already_waiting) {
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    second_->set_default_answer(game_server_answer::enciphered("x|ok"));
    std::vector<std::string> order;
    auto note = [&](const char* in_name) {
        // The name is captured as a pointer, which is fine for the literals passed here; the list
        // is captured by reference and must outlive the pumping.
        return [&order, in_name](const std::vector<std::string>&) { order.push_back(in_name); };
    };
    // The callback runs while second_req is already waiting, so follow_req has to end up third
    // although it is queued from within the first answer.
    queue().send("first_req", rt::http_form{}, [&](const std::vector<std::string>&) {
        order.push_back("first_req");
        queue().send("follow_req", rt::http_form{}, note("follow_req"), true);
    }, true);
    queue().send("second_req", rt::http_form{}, note("second_req"), true);

    ASSERT_TRUE(pump([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first_req", "second_req", "follow_req"}));
}

TEST_F(http_connect_queue, offline_play_refuses_requests_without_moving_the_host_turn) {
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    second_->set_default_answer(game_server_answer::enciphered("x|ok"));
    answers got;
    ASSERT_TRUE(queue().send("a_req", rt::http_form{}, keep(got), true));
    ASSERT_TRUE(queue().send("b_req", rt::http_form{}, keep(got), true));

    // What was queued before the switch still goes out and is answered.
    conf::set_use_server(false);
    // A refusal is reported by the return value alone; the callback is never run, as the count of
    // two below confirms. A full address does not get round the refusal.
    EXPECT_FALSE(queue().send("refused_req", rt::http_form{}, keep(got), true));
    EXPECT_FALSE(queue().send_with_url(first_->address() + "/kolu/gcm/update.php", rt::http_form{}, keep(got), true));
    ASSERT_TRUE(pump([&] { return got.size() == 2; }));

    // The four forced requests go out all the same, and take their turn.
    ASSERT_TRUE(queue().send(PacketIDManager::PACKET_ORDER_ID_GET_REQ, rt::http_form{}, keep(got), true, true));
    ASSERT_TRUE(pump([&] { return got.size() == 3; }));
    // d_req is not forced, so the server must be switched on again before it is queued.
    conf::set_use_server(true);
    ASSERT_TRUE(queue().send("d_req", rt::http_form{}, keep(got), true));
    ASSERT_TRUE(pump([&] { return got.size() == 4; }));

    auto packets = [](const kolu_test::game_server& in_server) {
        std::vector<std::string> out;
        for (const auto& request : in_server.received()) out.push_back(request.packet);
        return out;
    };
    // The turns run a_req first, b_req second, order_id_get_req first, d_req second. Had
    // refused_req used up a turn, the last two would have swapped hosts.
    EXPECT_EQ(packets(*first_), (std::vector<std::string>{"a_req", "order_id_get_req"}));
    EXPECT_EQ(packets(*second_), (std::vector<std::string>{"b_req", "d_req"}));
}

// A request kept on the device for a later send takes its place in the
// queue at once but goes out only once the outermost store group's commit
// is on disk; what is queued after it waits behind it.
TEST_F(http_connect_queue, a_kept_request_keeps_its_place_and_goes_once_the_outermost_commit_is_written) {
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    second_->set_default_answer(game_server_answer::enciphered("x|ok"));
    std::vector<std::string> answered;
    const auto note = [&answered](const char* in_name) {
        return [&answered, in_name](const std::vector<std::string>&) { answered.emplace_back(in_name); };
    };
    {
        // Groups nest: the inner commit below is not yet a write to disk, because this outer group
        // is still open.
        rt::local_store::group carpet_walk;
        {
            rt::local_store::group run_booking;
            ASSERT_TRUE(queue().send_kept(PacketIDManager::PACKET_GAME_END_REQ, fields({{"unique_str", "k1"}}),
                                          note("end"), [] {}));
            run_booking.commit();
        }
        // An ordinary request with no tie to the store. It could go out at once by itself, but
        // must not overtake the kept one.
        ASSERT_TRUE(queue().send("after_req", rt::http_form{}, note("after"), true));
        // Turns are run while the outer group is open so that a request released too early would
        // reach a server and be counted.
        for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
        EXPECT_EQ(0u, first_->received_count() + second_->received_count()) << "nothing before the commit";
        carpet_walk.commit();
    }
    ASSERT_TRUE(pump([&] { return 2u == answered.size(); }));
    EXPECT_EQ((std::vector<std::string>{"end", "after"}), answered);
    // The kept request takes the first host, as the earliest in the queue, even though its sending
    // was delayed.
    EXPECT_EQ("game_end_req", first_->received()[0].packet);
}

TEST_F(http_connect_queue, a_full_address_is_used_unchanged_and_leaves_the_host_turn_alone) {
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    first_->set_answer("/kolu/gcm/update.php", game_server_answer::raw("ok|"));
    answers got;
    const std::string push_address = first_->address() + "/kolu/gcm/update.php";
    // The fields are sent enciphered but compared in plain form, as the test server deciphers
    // them. No callback is given, so this answer goes unread.
    ASSERT_TRUE(queue().send_with_url(push_address, fields({{"uid", "7"}, {"state", "1"}}), {}, true));
    ASSERT_TRUE(queue().send("a_req", rt::http_form{}, keep(got), true));
    // a_req was queued last, so its answer means that the request before it has been handled as
    // well.
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));

    auto received = first_->received();
    // Both requests are on first_. If the full address had used up a turn, a_req would have gone
    // to second_.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/kolu/gcm/update.php");
    EXPECT_EQ(received[0].fields, (std::vector<std::pair<std::string, std::string>>{{"uid", "7"}, {"state", "1"}}));
    EXPECT_EQ(received[1].packet, "a_req");
}

TEST_F(http_connect_queue, renamed_packets_reach_their_own_handler_files) {
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    second_->set_default_answer(game_server_answer::enciphered("x|ok"));
    answers got;
    queue().send(PacketIDManager::PACKET_REVIVAL_REQ, fields({{"unique_str", "k1"}}), keep(got), true);
    queue().send(PacketIDManager::PACKET_GET_WORLD_REQ, rt::http_form{}, keep(got), true);
    ASSERT_TRUE(pump([&] { return got.size() == 2; }));
    // The handler file names are spelled out as literals, so a change to either packet constant
    // fails here.
    EXPECT_EQ(first_->received()[0].path, "/kolu_and/handler/revival2_req.php");
    EXPECT_EQ(second_->received()[0].path, "/kolu_and/handler/world_get_req.php");
}

TEST_F(http_connect_queue, posts_the_fields_enciphered_in_one_data_field_or_as_they_are) {
    struct body_case {
        const char* name;
        // No value and an empty form are different cases: the first posts an empty body, the
        // second still posts "data=" with nothing behind it.
        std::optional<rt::http_form> fields;
        bool encrypt;
        std::string body;  // what the server must read
    };
    // The enciphered body is one data field whose ciphertext is escaped as a form value. The plain
    // row shows a space escaped as %20 and not as a plus sign.
    const std::vector<body_case> cases = {
        {"enciphered", fields({{"uid", "7"}, {"db_idx", "2"}}), true,
         "data=" + rt::http_form::escape(first_->encipher("uid=7&db_idx=2"))},
        {"empty set enciphered", rt::http_form{}, true, "data="},
        {"plain", fields({{"uid", "7"}, {"name", "a b"}}), false, "uid=7&name=a%20b"},
        {"no field set", std::nullopt, true, ""},
    };
    first_->set_default_answer(game_server_answer::enciphered("x|ok"));
    second_->set_default_answer(game_server_answer::enciphered("x|ok"));
    answers got;
    for (const auto& c : cases) queue().send("body_req", c.fields, keep(got), c.encrypt);
    ASSERT_TRUE(pump([&] { return got.size() == cases.size(); }));

    auto received = first_->received();
    auto more = second_->received();
    // Guards the indexing below, which needs two requests on each host.
    ASSERT_EQ(received.size() + more.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Case i went to host i % 2 as its request number i / 2; case 3, for example, is more[1].
        const auto& request = i % 2 == 0 ? received[i / 2] : more[i / 2];
        EXPECT_EQ(request.body, cases[i].body) << cases[i].name;
    }
    EXPECT_EQ(received[0].fields, (std::vector<std::pair<std::string, std::string>>{{"uid", "7"}, {"db_idx", "2"}}));
}

}  // namespace
