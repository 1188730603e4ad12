// The world-map ranking in the whole program against the stand-in game
// server: a returning player with two friends logs in and the map's ranking
// button opens popup 86. The all-players stage list is asked for on the
// first opening and comes with its answer, ordered and bounded however
// long, tied or malformed the server's answer; the friends' stage list
// shows the friends' last cleared stages and the player's own, with their
// worlds. The survival tab shows the friends' season scores and the world
// list the survival info leads to. The picture it leaves beside the build
// (the stage and the survival tab side by side) is for looking at the look.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "conf.h"
#include "logic/world/world_manager.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/stage_world.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/game_server/player_answers.h"
#include "support/game_server/player_ranking.h"
#include "support/screenshot_file.h"
#include "logic/stage_world_ranking/connect_manager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "ui/popups/ranking_worldmap/list/list.h"
#include "ui/popups/ranking_worldmap/list/item.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using kolu_test::whole_program;
using ui::popups::ranking_worldmap::ranking_worldmap;
using ui::popups::ranking_worldmap::list::item;

// Three things work together here: `players_` holds the records the game server answers from,
// `server` counts the requests it received, and `program` is the running game. The helpers depend
// on an order: put the records on the server, log in, close the package offer, then open the popup
// from the map.
class ranking_worldmap_road_test : public kolu_test::player_record_test {
protected:
    // A returning player meets the login offer before the map's ranking.
    ranking_worldmap_road_test() { real_money_sales = true; }

    // Makes one record for each stage from 1 up to in_last_stage, so 6 gives six records and 0
    // would give none. The stage numbers the tests expect beside the friends' names, 6 and 2, come
    // from this count.
    static kolu_test::player_answers::player friend_with(const std::string& in_uid, const std::string& in_name,
                                                         std::int64_t in_last_stage) {
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = in_name;
        for (std::int64_t stage = 1; stage <= in_last_stage; ++stage) who.progress.stages[stage] = {1000, 3};
        return who;
    }

    // The player past stage 3 with two friends, logged in to the map.
    void log_in_with_friends() {
        players_.add_player(friend_with("friend_far", "구름", 6));
        players_.add_player(friend_with("friend_near", "바람", 2));
        ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                      2400));
        // The uid is read once the start button is up and before it is tapped, so the player's
        // records are already on the server when the login goes on to the map.
        const std::string uid = logic::user::user_data::getInstance().uid();
        ASSERT_TRUE(kolu_test::known_named_player(players_, uid, kolu_test::map_lessons_seen_on_server()));
        // `me` is a copy, so the edits below reach the server's store only when add_player hands
        // it back under the same uid.
        auto me = *players_.find(uid);
        // Three cleared stages place the player between the friends at 6 and 2, which is why the
        // player's row is expected second in both stage lists.
        for (std::int64_t stage = 1; stage <= 3; ++stage) me.progress.stages[stage] = {1500, 3};
        me.progress.worlds[1] = {9, false};
        me.friends = {"friend_far", "friend_near"};
        players_.add_player(me);
        auto& survival = players_.survival();
        // The scores are chosen to differ from the stage order and to tie: friend_near leads with
        // 1,234,567 while friend_far and the player both hold 42,000, so the survival list must
        // show ranks 1, 2 and 2.
        survival.set_record("friend_far", {"구름", 0, 42000, 42000, 5, 1});
        survival.set_record("friend_near", {"바람", 0, 1234567, 1234567, 5, 1});
        survival.set_record(uid, {"별토끼", 0, 42000, 42000, 5, 1});
        program.tap(*login()->start_button());
        ASSERT_TRUE(map_shown());
    }

    // The result of the wait is not checked here. If the popup never arrives the returned pointer
    // is null, so callers test it before use.
    std::shared_ptr<ranking_worldmap> open_from_the_map() {
        program.tap(*world()->btn_ranking()->btn());
        program.run_until([] { return whole_program::popped_in<ranking_worldmap>(layer_enum::LAYER_POPUP); });
        return whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP);
    }
    // Reads back rank, name and stage as drawn text. item_vec holds a row object for every entry,
    // and those scrolled out of view have no sprite and are skipped, so the result covers the
    // visible slots and not the whole list.
    static std::vector<std::string> shown(const ranking_worldmap& in_popup) {
        std::vector<std::string> seen;
        for (const auto& row : in_popup.rows()->item_vec()) {
            auto each = std::static_pointer_cast<item>(row);
            if (each->sprite())
                seen.push_back(each->rank_text()->text() + " " + each->name_text()->text() + " " +
                               each->stage_text()->text());
        }
        return seen;
    }

    // The ranks and scores the rows in view show.
    static std::vector<std::string> scores(const ranking_worldmap& in_popup) {
        std::vector<std::string> seen;
        for (const auto& row : in_popup.rows()->item_vec()) {
            auto each = std::static_pointer_cast<item>(row);
            if (each->sprite()) seen.push_back(each->rank_text()->text() + " " + each->score_text()->text());
        }
        return seen;
    }
    // The rows of the list, in order, as (stage level, score) pairs.
    static std::vector<std::pair<std::uint32_t, double>> order_of(const ranking_worldmap& in_popup) {
        // Takes the values from each row's info instead of its text, so rows without a sprite
        // count too and the order of the whole list can be checked.
        std::vector<std::pair<std::uint32_t, double>> order;
        for (const auto& row : in_popup.rows()->item_vec()) {
            const auto& info = std::static_pointer_cast<item>(row)->info();
            order.emplace_back(info.stage_level, info.score);
        }
        return order;
    }
    // Opens the popup and waits for the all-players list's answer.
    std::shared_ptr<ranking_worldmap> open_with_the_all_list() {
        log_in_with_friends();
        // A failed ASSERT inside log_in_with_friends leaves that function alone, so the failure
        // has to be looked up here to stop. This helper returns a value, which also rules out
        // ASSERT macros in its own body.
        if (HasFatalFailure()) return nullptr;
        EXPECT_TRUE(kolu_test::close_package_offer(program));
        auto popup = open_from_the_map();
        if (!popup) return nullptr;
        // A wait that runs out still returns the popup, with an empty list; the callers'
        // comparisons then fail on the missing rows.
        program.run_until([&] { return !popup->rows()->item_vec().empty(); });
        return popup;
    }
};

// Follows one session through the four lists in the order stage all, stage friends, survival
// friends, survival world, then closes and reopens the popup. The request counts matter as much as
// the rows, since they show when the server is asked.
TEST_F(ranking_worldmap_road_test, online_the_maps_button_opens_the_ranking_its_all_list_comes_once_and_the_friends_list_is_ordered) {
    ASSERT_NO_FATAL_FAILURE(log_in_with_friends());
    ASSERT_TRUE(kolu_test::close_package_offer(program));
    auto popup = open_from_the_map();
    ASSERT_TRUE(popup) << "the map's ranking button opens popup 86";
    EXPECT_EQ(0, popup->tabs()->select_index());
    EXPECT_EQ(0, popup->sub_tabs()->select_index());
    // Three rows are the two friends and the player. The popup is already open at this point, so
    // the rows have to arrive while it is on screen.
    ASSERT_TRUE(program.run_until([&] { return 3u == popup->rows()->item_vec().size(); }))
        << "the all-players list comes with its answer";
    EXPECT_EQ(1u, server->received("stage_get_world_users_req").size());
    const std::string me = logic::user::user_data::getInstance().name();
    EXPECT_EQ((std::vector<std::string>{"1 구름 6", "2 " + me + " 3", "3 바람 2"}), shown(*popup));

    program.tap(*popup->sub_tabs()->button(1));
    program.frames(2);
    EXPECT_EQ((std::vector<std::string>{"1 구름 6", "2 " + me + " 3", "3 바람 2"}), shown(*popup));
    // Index 1 is the player's row, because stage 3 sorts between 6 and 2.
    const auto mine = std::static_pointer_cast<item>(popup->rows()->item_vec()[1]);
    EXPECT_TRUE(mine->is_me());
    const auto* world1 = logic::world::world_manager::getInstance().get_world_data_using_stage_level(3);
    ASSERT_TRUE(world1);
    EXPECT_EQ(world1->name(), mine->world_text()->text());
    const rt::bitmap stage_shot = program.app().screenshot();

    // The friends' sub-tab is still chosen from the stage list, so the survival tab opens on the
    // friends' scores first. The world list is reached afterwards by going back to sub-tab 0.
    program.tap(*popup->tabs()->button(1));
    ASSERT_TRUE(program.run_until([&] { return 3u == popup->rows()->item_vec().size(); }))
        << "the friends' season scores come with their answer";
    EXPECT_EQ(1u, server->received("survival_get_friends_score_req").size());
    // 1,234,567 takes rank 1 and the two scores of 42,000 both take rank 2. Names are left out of
    // the comparison, so it does not depend on which of the tied rows comes first.
    EXPECT_EQ((std::vector<std::string>{"1 1,234,567", "2 42,000", "2 42,000"}), scores(*popup))
        << "equal scores share a rank";
    program.tap(*popup->sub_tabs()->button(0));
    ASSERT_TRUE(program.run_until([&] { return !popup->rows()->item_vec().empty(); }))
        << "the survival info leads to the world list";
    EXPECT_EQ(1u, server->received("survival_get_info_req").size());
    EXPECT_EQ("1 1,234,567", scores(*popup).front());
    const rt::bitmap survival_shot = program.app().screenshot();
    rt::bitmap both(stage_shot.width() * 2, stage_shot.height());
    both.copy_pixels(stage_shot, 0, 0, stage_shot.width(), stage_shot.height(), 0, 0);
    // The second shot starts at x = stage_shot.width(), the right half of a bitmap made twice as
    // wide.
    both.copy_pixels(survival_shot, 0, 0, survival_shot.width(), survival_shot.height(), stage_shot.width(), 0);
    kolu_test::save_screenshot(both, "ranking_worldmap.png");

    program.tap(*popup->close_button());
    // The old popup must have left the layer before the button is tapped again, or
    // open_from_the_map would find it at once and the test would look at the first opening.
    ASSERT_TRUE(program.run_until([] { return !whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP); }));
    popup = open_from_the_map();
    ASSERT_TRUE(popup);
    EXPECT_EQ(3u, popup->rows()->item_vec().size()) << "the kept list shows at once";
    // Thirty frames leave time for a second request to go out, so that a count still at 1 means
    // something.
    program.frames(30);
    EXPECT_EQ(1u, server->received("stage_get_world_users_req").size()) << "and is not asked for again";
}

// The shape is set before the login, so the first answer the popup gets is already the long one.
TEST_F(ranking_worldmap_road_test, a_long_answer_is_cut_and_shown_ordered_on_seven_slots) {
    players_.ranking().set_shape(kolu_test::player_ranking::shape::long_list);
    std::shared_ptr<ranking_worldmap> popup;
    ASSERT_NO_FATAL_FAILURE(popup = open_with_the_all_list());
    ASSERT_TRUE(popup);
    const auto order = order_of(*popup);
    EXPECT_EQ(logic::stage_world_ranking::connect_manager::MAX_ROWS, order.size());
    // Pairs compare by stage and then by score, so (6, 100) stands before (3, 900). The comparison
    // is strict, which lets equal neighbours pass.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](const auto& in_a, const auto& in_b) { return in_a > in_b; }))
        << "the higher stage first, then the higher score";
    EXPECT_EQ("1 구름 6", shown(*popup).front());
    // The list has far more entries than slots: row objects exist for all MAX_ROWS entries, while
    // the drawn sprites stay at MAX_ROW_VIEWS.
    EXPECT_EQ(ui::popups::ranking_worldmap::list::list::MAX_ROW_VIEWS, popup->rows()->item_sprite_vec().size());
    EXPECT_EQ(7u, shown(*popup).size());
}

// Both shapes run in one login: the first pass logs in and opens the popup, the second closes that
// popup and opens it again from the map. Both must end in the same three rows.
TEST_F(ranking_worldmap_road_test, a_malformed_or_tied_answer_shows_only_whole_rows_in_a_stable_order) {
    for (const auto shape : {kolu_test::player_ranking::shape::malformed, kolu_test::player_ranking::shape::tied}) {
        if (kolu_test::player_ranking::shape::tied == shape) {
            // The list is kept for the process: the second shape needs a fresh one.
            logic::stage_world_ranking::stage_world_ranking_manager::getInstance().reset_data();
            // The kept list is cleared first, then the popup is closed and the new shape set, all
            // before the next opening. Without the reset, reopening would show the rows kept from
            // the malformed answer and the tied one would go untested.
            program.tap(*whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP)->close_button());
            ASSERT_TRUE(program.run_until([] { return !whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP); }));
        }
        players_.ranking().set_shape(shape);
        std::shared_ptr<ranking_worldmap> popup;
        if (kolu_test::player_ranking::shape::malformed == shape) {
            ASSERT_NO_FATAL_FAILURE(popup = open_with_the_all_list());
        } else {
            popup = open_from_the_map();
            ASSERT_TRUE(popup);
            program.run_until([&] { return !popup->rows()->item_vec().empty(); });
        }
        ASSERT_TRUE(popup);
        const std::string me = logic::user::user_data::getInstance().name();
        EXPECT_EQ((std::vector<std::string>{"1 구름 6", "2 " + me + " 3", "3 바람 2"}), shown(*popup))
            << "broken records are left out; equal scores keep the stage order";
    }
}

}  // namespace
