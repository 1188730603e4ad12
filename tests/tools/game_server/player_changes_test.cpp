// A device's offline change ("sync_changes_req") laid onto the stand-in's
// record as it stands when the change arrives, read back with the packets
// the device reads its families with: the rules of each family, the hearts'
// cap, two changes in a row, debts and their shortfalls, the messages, the
// daily goals' day, the booking per key and what is left out.
#include "support/game_server/player_answers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/game_server/made_request.h"

namespace player_changes_cases {

using kolu_test::game_server_request;
using kolu_test::player_answers;

game_server_request request(std::string in_packet, std::vector<std::pair<std::string, std::string>> in_fields) {
    return kolu_test::made_request(std::move(in_packet), std::move(in_fields));
}

game_server_request change(const std::string& in_key, const std::string& in_changes, const std::string& in_uid = "a") {
    return request("sync_changes_req", {{"uid", in_uid}, {"db_idx", "1"}, {"unique_str", in_key}, {"changes", in_changes}});
}

std::string read(player_answers& io_server, const char* in_packet, const std::string& in_uid = "a") {
    return io_server.answer(request(in_packet, {{"uid", in_uid}, {"usage", "u"}})).value_or("no answer");
}

// The server's record of player "a" before the change.
using seed_fn = void (*)(player_answers::player& io_player, player_answers& io_server);

void add(player_answers& io_server, seed_fn in_seed = nullptr, const char* in_uid = "a") {
    player_answers::player who;
    who.uid = in_uid;
    if (in_seed) in_seed(who, io_server);
    io_server.add_player(std::move(who));
}

// One family's column: the server's record, the device's change and what
// the family's read answers then.
struct rule_case {
    const char* name;
    seed_fn seed;
    const char* changes;
    const char* read;
    const char* read_back;
};

// Named by the case in the test's name.
void PrintTo(const rule_case& in_case, std::ostream* out_stream) { *out_stream << in_case.name; }

class player_changes_rules : public ::testing::TestWithParam<rule_case> {};

TEST_P(player_changes_rules, lay_the_devices_change_onto_the_servers_record) {
    const rule_case& c = GetParam();
    player_answers server("1.2.3");
    add(server, c.seed);
    EXPECT_EQ("0|ok", server.answer(change("k1", c.changes)).value_or(""));
    EXPECT_EQ(c.read_back, read(server, c.read));
}

INSTANTIATE_TEST_SUITE_P(
    cases, player_changes_rules,
    ::testing::Values(
        // Money, tickets, items, card copies, experience, a goal's progress:
        // the device's change added to the server's figure.
        rule_case{"a_count_earned_offline_joins_another_devices_purchase",
                  [](player_answers::player& io, player_answers&) { io.progress.gold = "41000"; },
                  R"({"user": {"0": [500, null, null]}})", "get_my_info_req", "0|41500|0|0|0|u"},
        rule_case{"a_count_spent_offline_comes_off",
                  [](player_answers::player& io, player_answers&) { io.progress.ruby = "160"; },
                  R"({"user": {"0": [null, -150, null]}})", "get_my_info_req", "0|0|10|0|0|u"},
        rule_case{"a_count_unchanged_offline_is_the_servers",
                  [](player_answers::player& io, player_answers&) { io.progress.ticket = "40"; },
                  R"({"ticket": {"0": [null]}})", "ticket_get_req", "0|40"},
        rule_case{"a_count_the_server_never_had", nullptr, R"({"item": {"7": [3]}})", "get_item_req", "0|7|3"},
        rule_case{"a_count_the_device_lost_whole",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.cards().set_record(io.uid, {{{4, 6}}, {-1, -1}});
                  },
                  R"({"card": {"4": [-4]}})", "get_card_have_req", "0|4|2"},
        rule_case{"a_goals_progress_counts_on",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.achievements().set_achievements(io.uid, {{3, {1, 20}}});
                  },
                  R"({"achievement": {"3": [null, 5]}})", "achievement_get_req", "0|3|1|25"},
        // Stars, best scores, owned, seen, unlocked, levels: the higher.
        rule_case{"a_best_raised_offline",
                  [](player_answers::player& io, player_answers&) { io.progress.stages[2] = {900, 2}; },
                  R"({"stage": {"2": [1200, 3]}})", "get_stage_brief_info_req", "0|2|0|1200|3"},
        rule_case{"a_best_raised_elsewhere",
                  [](player_answers::player& io, player_answers&) { io.progress.stages[2] = {900, 3}; },
                  R"({"stage": {"2": [400, 2]}})", "get_stage_brief_info_req", "0|2|0|900|3"},
        rule_case{"a_best_unchanged_offline",
                  [](player_answers::player& io, player_answers&) { io.progress.worlds[1] = {1, false}; },
                  R"({"world": {"1": [null, 1]}})", "world_get_req", "0|1|1|1"},
        rule_case{"owned_offline_only", nullptr, R"({"dress": {"2": [1, 30]}})", "get_dressroom_have_req", "0|0|0|2|30"},
        rule_case{"owned_elsewhere_only",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.dress().set_owned(io.uid, {{0, 0}, {3, 10}});
                  },
                  R"({"dress": {"3": [null, 5]}})", "get_dressroom_have_req", "0|0|0|3|15"},
        rule_case{"a_help_seen_on_either",
                  [](player_answers::player& io, player_answers&) { io.progress.helps = {"3"}; },
                  R"({"help": {"1": [1], "3": [1]}})", "get_helps_req", "0|3|1"},
        rule_case{"the_last_achievement_level_is_past_every_level",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.achievements().set_achievements(io.uid, {{3, {-1, 90}}});
                  },
                  R"({"achievement": {"3": [4, null]}})", "achievement_get_req", "0|3|-1|90"},
        // The worn set, the equipped cards, the survival level: the device's
        // when it chose.
        rule_case{"a_choice_made_offline",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.cards().set_record(io.uid, {{}, {2, 5}});
                  },
                  R"({"card_equip": {"0": [4, null]}})", "get_card_equip_req", "0|4|5"},
        rule_case{"a_choice_made_elsewhere",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.cards().set_record(io.uid, {{}, {2, 5}});
                  },
                  R"({"card_equip": {"0": [null, null]}})", "get_card_equip_req", "0|2|5"},
        rule_case{"a_worn_set_chosen_offline_with_its_experience",
                  [](player_answers::player& io, player_answers& io_server) {
                      io_server.dress().set_owned(io.uid, {{0, 0}, {1, 40}});
                  },
                  R"({"user": {"0": [null, null, 1]}})", "get_my_info_req", "0|0|0|1|40|u"},
        rule_case{"a_survival_level_opened_and_chosen", nullptr, R"({"survival_lv": {"0": [3, 2]}})",
                  "survival_get_level_req", "0|2|3"},
        rule_case{"a_survival_level_chosen_that_is_not_open_is_left_out", nullptr, R"({"survival_lv": {"0": [null, 5]}})",
                  "survival_get_level_req", "0|1|1"}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

// Hearts refill on both sides: the sum is held to the slots, or to either
// side's count above them, and never below 0 (a shortfall, but no debt).
TEST(player_changes, hearts_are_held_to_the_slots_or_either_sides_count_above_them) {
    struct row {
        const char* name;
        std::int64_t server;
        const char* heart;
        const char* answer;
        const char* read_back;
    };
    const row rows[] = {
        {"the_device_gained_one_and_holds_six", 3, "[1, null, 6]", "0|ok", "0|4|5|0|0"},
        {"both_refilled_to_full", 5, "[3, null, 5]", "0|ok", "0|5|5|0|0"},
        {"a_gift_beyond_the_slots_stays", 5, "[3, null, 8]", "0|ok", "0|8|5|0|0"},
        {"a_slot_bought_elsewhere_is_kept", 5, "[-2, 4, 3]", "0|ok", "0|3|5|0|0"},
        {"a_slot_more_on_the_device", 6, "[1, 6, 6]", "0|ok", "0|6|6|0|0"},
        {"spent_beyond_the_servers", 2, "[-5, null, 0]", "0|ok|heart|0|0|3", "0|0|5|0|0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        player_answers server("1.2.3");
        player_answers::player who;
        who.uid = "a";
        who.progress.hearts.heart = r.server;
        server.add_player(who);
        EXPECT_EQ(r.answer, server.answer(change("k", std::string(R"({"heart": {"0": )") + r.heart + "}}")));
        EXPECT_EQ(r.read_back, read(server, "update_heart_req"));
    }
}

// Two stretches without the server, one after the other, go up as two
// keyed changes: counts summed (an item gained then spent leaves none),
// the higher best, the later choice.
TEST(player_changes, two_offline_stretches_are_two_changes_laid_one_after_the_other) {
    player_answers server("1.2.3");
    add(server, [](player_answers::player& io, player_answers& io_server) {
        io.progress.gold = "1000";
        io_server.cards().set_record(io.uid, {{}, {9, -1}});
    });
    EXPECT_EQ("0|ok", server.answer(change("k1", R"({"user": {"0": [50, null, null]}, "stage": {"1": [null, 2]},
                                                    "card_equip": {"0": [3, null]}, "item": {"1": [3]}})")));
    EXPECT_EQ("0|ok", server.answer(change("k2", R"({"user": {"0": [20, null, null]}, "stage": {"1": [null, 1]},
                                                    "card_equip": {"0": [4, null]}, "item": {"1": [-3]}})")));
    EXPECT_EQ("0|1070|0|0|0|u", read(server, "get_my_info_req"));
    EXPECT_EQ("0|1|0|0|2", read(server, "get_stage_brief_info_req"));
    EXPECT_EQ("0|4|-1", read(server, "get_card_equip_req"));
    EXPECT_EQ("0|1|0", read(server, "get_item_req"));
}

// What a device spent offline beyond the server's figure stays as a debt:
// the answer names the shortfall, every read shows 0, and later income
// pays the debt first.
TEST(player_changes, a_count_spent_beyond_the_servers_figure_is_a_debt_that_income_pays_first) {
    player_answers server("1.2.3");
    add(server, [](player_answers::player& io, player_answers&) { io.progress.gold = "100"; });
    EXPECT_EQ("0|ok|user|0|0|200", server.answer(change("k1", R"({"user": {"0": [-300, null, null]}})")));
    EXPECT_EQ("0|0|0|0|0|u", read(server, "get_my_info_req"));
    EXPECT_EQ("-200", server.find("a")->progress.gold);
    EXPECT_EQ("0|ok",
              server.answer(request("game_end_req", {{"uid", "a"}, {"world", "1"}, {"stage_lv", "2"}, {"gold", "250"},
                                                     {"exp", "0"}, {"star", "0"}, {"unique_str", "r1"}})));
    EXPECT_EQ("0|50|0|0|0|u", read(server, "get_my_info_req"));
    // Only what a change takes further below nothing is its shortfall.
    EXPECT_EQ("0|ok|user|0|0|30", server.answer(change("k2", R"({"user": {"0": [-80, null, null]}})")));
    EXPECT_EQ("0|ok|user|0|0|20", server.answer(change("k3", R"({"user": {"0": [-20, null, null]}})")));
    EXPECT_EQ("0|ok", server.answer(change("k4", R"({"user": {"0": [40, null, null]}})")));
    EXPECT_EQ("-10", server.find("a")->progress.gold);
}

// Every family's figure in debt reads as 0 while the debt stays; a
// purchase or use pays from what is shown, so nothing that costs goes
// through, while what costs nothing still does.
TEST(player_changes, figures_in_debt_read_as_nothing_and_buy_nothing) {
    player_answers server("1.2.3");
    add(server, [](player_answers::player& io, player_answers& io_server) {
        io.progress.ruby = "10";
        io.progress.gold = "20000";
        io.progress.ticket = "5";
        io_server.cards().set_record(io.uid, {{{2, 1}, {5, 1}}, {-1, -1}});
        io_server.dress().set_owned(io.uid, {{0, 0}, {1, 4}});
    });
    EXPECT_EQ("0|ok|user|0|1|30|ticket|0|0|3|item|3|0|1|card|2|0|2|dress|1|1|6",
              server.answer(change("k1", R"({"user": {"0": [null, -40, null]}, "ticket": {"0": [-8]},
                                            "item": {"3": [-1]}, "card": {"2": [-3]}, "dress": {"1": [null, -10]}})")));
    EXPECT_EQ("0|20000|0|0|0|u", read(server, "get_my_info_req"));
    EXPECT_EQ("0|0", read(server, "ticket_get_req"));
    EXPECT_EQ("0|3|0", read(server, "get_item_req"));
    EXPECT_EQ("0|5|1", read(server, "get_card_have_req")) << "a card in debt is not owned";
    EXPECT_EQ("0|0|0|1|0", read(server, "get_dressroom_have_req"));
    const auto record = *server.find("a");
    EXPECT_EQ("-30", record.progress.ruby);
    EXPECT_EQ("-3", record.progress.ticket);
    EXPECT_EQ(-1, server.shop().items("a").at(3));
    EXPECT_EQ(-2, server.cards().of("a").copies.at(2));

    EXPECT_EQ("0|fail", server.answer(request("buy_goods_req", {{"uid", "a"}, {"type", "10"}, {"unique_str", "b1"}})));
    EXPECT_EQ("0|3", server.answer(request("ticket_shop_pick_req", {{"uid", "a"}, {"use_ticket", "1"}, {"unique_str", "t1"}})));
    EXPECT_EQ("1", server.answer(request("use_item_req", {{"uid", "a"}, {"item_index", "3"}})));
    EXPECT_EQ("0|ok|0|0|0|166", server.answer(request("revival2_req", {{"uid", "a"}, {"goods_type", "166"},
                                                                       {"revival_only_cost", "0"}, {"unique_str", "r1"}})))
        << "a free revival costs nothing to pay";
    EXPECT_EQ("-30", server.find("a")->progress.ruby);
    // Gold is not in debt: it still buys.
    EXPECT_EQ("0|ok|103|1", server.answer(request("buy_goods_req", {{"uid", "a"}, {"type", "103"}, {"unique_str", "b2"}})));
}

// The change is booked once per player and key: a resend is answered as
// the first and lays nothing more; another player's same key is her own.
TEST(player_changes, a_resent_change_is_answered_from_its_booking_and_changes_nothing) {
    player_answers server("1.2.3");
    for (const char* uid : {"a", "b"})
        add(server, [](player_answers::player& io, player_answers&) { io.progress.gold = "100"; }, uid);
    const std::string spent = R"({"user": {"0": [-130, null, null]}, "item": {"1": [2]}})";
    for (int send = 0; send < 3; ++send) EXPECT_EQ("0|ok|user|0|0|30", server.answer(change("k1", spent)));
    EXPECT_EQ("-30", server.find("a")->progress.gold);
    EXPECT_EQ("0|1|2", read(server, "get_item_req"));
    EXPECT_EQ("0|ok|user|0|0|30", server.answer(change("k1", spent, "b")));
    EXPECT_EQ("-30", server.find("b")->progress.gold);
    EXPECT_EQ("0|ok|user|0|0|130", server.answer(change("k2", spent))) << "a new key is a new change";
}

// A change that is no JSON object is refused and changes nothing; so is
// one of a player the server does not know.
TEST(player_changes, a_change_that_is_no_json_object_is_refused_whole) {
    player_answers server("1.2.3");
    add(server, [](player_answers::player& io, player_answers&) { io.progress.gold = "100"; });
    int key = 0;
    for (const char* bad : {"", "not json", "[1, 2]", "\"user\"", R"({"user": {"0": [5, null, null]})",
                            R"({"user": {"0": [5, null, null]}} {})"})
        EXPECT_EQ("0|fail", server.answer(change("bad" + std::to_string(++key), bad))) << bad;
    EXPECT_EQ("100", server.find("a")->progress.gold);
    EXPECT_EQ("0|fail", server.answer(change("k", R"({"user": {"0": [5, null, null]}})", "nobody")));
    EXPECT_FALSE(server.find("nobody"));
    EXPECT_EQ("0|fail", server.answer(request("sync_changes_req", {{"uid", "a"}, {"unique_str", "k9"}})))
        << "no changes at all";
}

// Families the server does not know, and rows of another shape than the
// family's (a key that is no number, too few or too many columns, a value
// that is no whole number), are left out; the rest of the change is laid.
TEST(player_changes, unknown_families_and_rows_of_another_shape_are_left_out) {
    player_answers server("1.2.3");
    add(server, [](player_answers::player& io, player_answers&) { io.progress.gold = "100"; });
    EXPECT_EQ("0|ok", server.answer(change("k1", R"({
        "pets": {"0": [5]},
        "user": [1, 2, 3],
        "ticket": {"0": 4},
        "stage": {"2": [100, 2], "x": [1, 1], "3": [5], "4": ["a", 1], "5": [1.5, 1], "-6": [1, 1],
                  "7": [1, 1, 1], "8": [null, null], "9": [true, 1]},
        "item": {"1": [60.0], "2": [1e300]},
        "world": "all",
        "message": {"taken": [[1, 0], "x"], "made": [[5, 0, 1, 0]], "dropped": [["s", "t", 1]]}})")));
    const auto record = *server.find("a");
    EXPECT_EQ("0|2|0|100|2", read(server, "get_stage_brief_info_req"));
    EXPECT_EQ("0|1|60", read(server, "get_item_req"));
    EXPECT_EQ("100", record.progress.gold);
    EXPECT_EQ("0", record.progress.ticket);
    EXPECT_TRUE(record.progress.worlds.empty());
    EXPECT_TRUE(record.mailbox.messages.empty());
}

// The server's messages the device took leave the box (their payment is in
// the device's counts); one taken elsewhere meanwhile, or never there, is
// not paid twice: its reward comes off the change's money and hearts. The
// device's own messages join the box, marked, and leave it when it takes
// them back, or their reward comes off when another device took them.
TEST(player_changes, messages_taken_made_and_dropped) {
    player_answers server("1.2.3");
    add(server);
    ASSERT_TRUE(server.add_message("a", "op", 0, 100));
    ASSERT_TRUE(server.add_message("a", "op", 1, 5));
    ASSERT_TRUE(server.add_message("a", "friend", 2, 1));
    ASSERT_TRUE(server.add_message("a", "op", 4, 1));
    // Another device took the rubies first, and was paid them.
    ASSERT_EQ("0|1|1|5|2|op", server.answer(request("take_message_req", {{"uid", "a"}, {"index", "2"}, {"unique_str", "m"}})));

    EXPECT_EQ("0|ok", server.answer(change("k1", R"({
        "user": {"0": [100, 5, null]},
        "heart": {"0": [1, null, 6]},
        "message": {"taken": [[1, 0, 100], [2, 1, 5], [3, 2, 1], [4, 4, 1], [99, 0, 70]],
                    "made": [["achievement", 21, 3, 86400], ["a_atten", 0, 40, 0]]}})")));
    EXPECT_EQ("0|5|achievement|21|3|0|6|a_atten|0|40|0", read(server, "get_message_req"));
    auto record = *server.find("a");
    EXPECT_EQ("30", record.progress.gold) << "100 taken here, 70 of a message no longer there";
    EXPECT_EQ("5", record.progress.ruby) << "the rubies once, by the other device";
    EXPECT_EQ(6, record.progress.hearts.heart);
    EXPECT_TRUE(record.mailbox.messages.at(0).made_by_device);

    // Back on the map the device took its own gifts, one of which another
    // device had taken meanwhile; a message the server made is never one
    // of the device's own.
    ASSERT_TRUE(server.add_message("a", "a_atten", 0, 40));
    ASSERT_EQ("0|1|0|40|6|a_atten", server.answer(request("take_message_req", {{"uid", "a"}, {"index", "6"}, {"unique_str", "n"}})));
    EXPECT_EQ("0|ok", server.answer(change("k2", R"({
        "user": {"0": [40, null, null]},
        "message": {"dropped": [["achievement", 21, 3], ["a_atten", 0, 40], ["friend", 2, 1]]}})")));
    EXPECT_EQ("0|7|a_atten|0|40|0", read(server, "get_message_req"));
    record = *server.find("a");
    EXPECT_EQ("70", record.progress.gold) << "30, and the gift's 40 once, by the other device";
    EXPECT_EQ(5, record.progress.hearts.heart) << "the heart taken back was not in the box";
}

// The day's goals are laid only on the server's goal day; the day's turn
// moves that day on and starts every player's goals again.
TEST(player_changes, the_daily_goals_count_on_the_servers_goal_day_only) {
    player_answers server("1.2.3");
    add(server);
    add(server, nullptr, "b");
    server.achievements().set_goal_day("2030-12-31");
    server.achievements().set_dailies("a", {{1, {2, false}}, {2, {5, true}}});
    server.achievements().set_dailies("b", {{1, {1, false}}});
    const auto goals = [](const char* in_day) {
        return std::string(R"({"achievement_daily": {"day": ")") + in_day +
               R"(", "rows": {"1": [3, 1], "2": [1, 0]}}, "user": {"0": [7, null, null]}})";
    };
    EXPECT_EQ("0|ok", server.answer(change("k1", goals("2030-12-30"))));
    EXPECT_EQ("0|1|2|0|2|5|1", read(server, "achievement_daily_get_req")) << "another day's goals are dropped";
    EXPECT_EQ("7", server.find("a")->progress.gold) << "the rest of the change is laid";
    EXPECT_EQ("0|ok", server.answer(change("k2", goals("2030-12-31"))));
    EXPECT_EQ("0|1|5|1|2|6|1", read(server, "achievement_daily_get_req"));

    server.achievements().set_day_turned(true);
    EXPECT_EQ("0|1", read(server, "achievement_daily_check_expire_time_req"));
    EXPECT_EQ("2031-01-01", server.achievements().goal_day());
    EXPECT_EQ("0", read(server, "achievement_daily_get_req"));
    EXPECT_EQ("0", read(server, "achievement_daily_get_req", "b"));
    EXPECT_EQ("0|ok", server.answer(change("k3", goals("2030-12-31"))));
    EXPECT_EQ("0", read(server, "achievement_daily_get_req")) << "yesterday's goals are dropped";
    EXPECT_EQ("0|ok", server.answer(change("k4", goals("2031-01-01"))));
    EXPECT_EQ("0|1|3|1|2|1|0", read(server, "achievement_daily_get_req"));
}

// By default the goal day is the machine's local date.
TEST(player_changes, the_goal_day_is_a_local_date_by_default) {
    const std::string day = player_answers("1.2.3").achievements().goal_day();
    ASSERT_EQ(10u, day.size()) << day;
    EXPECT_EQ('-', day[4]);
    EXPECT_EQ('-', day[7]);
    EXPECT_EQ(std::string::npos, day.substr(0, 4).find_first_not_of("0123456789")) << day;
}

// The old uploads that wrote whole figures and families over the record
// are gone: the stand-in does not know them.
TEST(player_changes, the_old_sync_uploads_are_no_longer_answered) {
    player_answers server("1.2.3");
    add(server);
    for (const char* packet :
         {"sync_user_req", "sync_ticket_req", "sync_heart_req", "remove_item_req", "sync_item_req", "remove_stage_req",
          "sync_stage_req", "remove_world_req", "sync_world_req", "remove_help_req", "remove_card_req", "sync_card_req",
          "sync_card_equip_req", "remove_dress_req", "sync_dress_req", "sync_survival_lv_req", "remove_message_req",
          "sync_message_req", "remove_achievement_req", "sync_achievement_req", "remove_achievement_daily_req",
          "sync_achievement_daily_req"})
        EXPECT_FALSE(server.answer(request(packet, {{"uid", "a"}, {"unique_str", "k"}}))) << packet;
    EXPECT_EQ("0|ok", server.answer(request("insert_help_state_req", {{"uid", "a"}, {"state", "4"}})))
        << "a help seen online is still marked";
}

}  // namespace player_changes_cases
