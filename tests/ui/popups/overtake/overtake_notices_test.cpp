// The overtake notices on the built art, which nothing in the game opens:
// the survival one (56) from the survival friends ranking and the stage one
// (25) from a stage's friends list. The player's card above the overtaken
// friend's, the boast's confirmation naming the reward, a confirmed boast
// that closes at once (its check has no answer here), a message-enable
// answer while the notice stands, and a notice without two rows that
// closes again and still lets the popup queue go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../register/register_art_fixture.h"
#include "logic/Session.h"
#include "logic/friend/friend_data.h"
#include "logic/game/popup_queue.h"
#include "support/screenshot_file.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/score/ranking_info.h"
#include "logic/score/score_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/overtake/overtake.h"
#include "ui/popups/survival_overtake/survival_overtake.h"
#include "ui/popups/survival_reward/season_popups.h"

namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using logic::game::popup_queue;
using ui::popup::popup_queue_drain;
using ui::popups::overtake::overtake_notice;

// Sets up rankings in which the player "me" stands at a chosen place, opens an overtake notice and
// follows it until it leaves the top popup layer. The survival notice reads the survival ranking,
// while the stage notice takes its level, depth and rank from the payload and its rows from the
// score manager. Rankings, scores, the queue and the user are singletons, so each test fills in
// what it needs before the show. `shown()` and `gone()` run frames until the notice is at rest or
// off the layer, and both are meant to be checked by the caller.
class overtake_notices_test : public ui_test::register_art_fixture {
public:
    void SetUp() override {
        register_art_fixture::SetUp();
        ui::popups::survival_reward::season_popups::install();
        art_.unpack(root_, {"images/popups/overtake/overtake.xml", "images/popups/overtake/overtake.png"});
        art_.register_atlas("common");
        // Entries left in the queue by another test would be opened when a notice closes, so it is
        // emptied here and again in TearDown.
        popup_queue::getInstance().reset();
        // The same uid as the player's row in the rankings below; it is how that row is told from
        // the friends' rows.
        logic::user::user_data::getInstance().set_uid("me");
        logic::user::user_data::getInstance().set_name("Kolu");
    }
    void TearDown() override {
        popup_queue::getInstance().reset();
        // Both kinds are removed whichever one the test opened, and before the base fixture is
        // taken down.
        for (unsigned kind : {popup_enums::POPUP_SURVIVAL_OVERTAKE, popup_enums::POPUP_OVERTAKE})
            popups().remove_item(kind);
        register_art_fixture::TearDown();
    }
    // The survival friends: "me" at rank in_my_rank among three.
    static void survival_friends(std::uint32_t in_my_rank) {
        auto& rankings = logic::survival::survival_ranking_manager::getInstance();
        rankings.reset();
        std::uint32_t rank = 1;
        for (const char* uid : {"a", "b"}) {
            // The player goes in ahead of this turn's friend and takes the rank, so the friend
            // moves down by one.
            if (rank == in_my_rank) {
                rankings.push_friend_data(logic::score::ranking_info("me", "Kolu", "", rank, 9000, 0));
                ++rank;
            }
            rankings.push_friend_data(
                logic::score::ranking_info(uid, std::string("Friend ") + uid, "", rank, 1000.0 * (9 - rank), 0));
            ++rank;
        }
        // Reached with rank 3 when the player was not placed in the loop, so this covers the last
        // place; the score of 100 stays below both friends.
        if (rank == in_my_rank) rankings.push_friend_data(logic::score::ranking_info("me", "Kolu", "", rank, 100, 0));
    }
    // Serves both kinds, as either notice is found as an `overtake_notice`; null while none is on
    // the layer.
    std::shared_ptr<overtake_notice> on_top() { return on_layer<overtake_notice>(layer_enum::LAYER_POPUP_TOP); }
    bool shown() {
        // Visible alone is not enough: `tween_state` must be back at 0, so that taps and the
        // screenshot meet a notice that has stopped moving.
        return frames_until([this] {
            auto notice = on_top();
            return notice && notice->visible() && 0 == notice->tween_state();
        });
    }
    // Also true when no notice has come up yet, so a test that expects a notice to close by itself
    // first waits for it to appear.
    bool gone() { return frames_until([this] { return !on_top(); }); }

    ui_test::built_art art_;
};

TEST_F(overtake_notices_test, first_among_friends_the_survival_notice_shows_the_player_above_the_friend_below) {
    // At rank 1 the row beneath the player is "a" at rank 2, which makes "a" the friend on the
    // lower card.
    survival_friends(1);
    popups().show(popup_enums::POPUP_SURVIVAL_OVERTAKE, rt::payload(42));
    ASSERT_TRUE(shown());
    auto notice = on_top();
    EXPECT_EQ("me", notice->upper()->uid());
    EXPECT_TRUE(notice->upper()->arrow_up()->visible());
    EXPECT_FALSE(notice->upper()->arrow_down()->visible());
    EXPECT_EQ("a", notice->lower()->uid());
    EXPECT_EQ("9,000", notice->upper()->score_text()->text());
    EXPECT_TRUE(notice->lower()->arrow_down()->visible());
    EXPECT_EQ(text_of(lang_enum::TXT_OVERTAKE_TITLE), notice->title()->text());
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_OVERTAKE_DESC), {"Friend a"}), notice->desc()->text());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_overtake.png");

    // The boast asks first, naming what it pays, then closes at once.
    const auto* reward = logic::reward::action_reward::action_reward_data_manager::getInstance().get_data(2);
    ASSERT_NE(nullptr, reward);
    EXPECT_EQ("+" + std::to_string(reward->reward_count()), notice->boast_button()->reward_text()->text());
    tap_on(*notice->boast_button()->btn());
    ASSERT_TRUE(confirm_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(
                  text_of(lang_enum::TXT_OVERTAKE_SHARE),
                  {"Friend a", std::to_string(reward->reward_count()),
                   logic::reward::reward_info_manager::getInstance().get_name(reward->reward_type())}),
              confirm_popup()->message()->text());
    tap_on(*confirm_popup()->action_button());
    EXPECT_TRUE(gone()) << "no answer is waited for";
}

TEST_F(overtake_notices_test, last_among_friends_the_survival_notice_closes_again_and_the_queue_goes_on) {
    // The player is third of three, so there is no row beneath to fill the lower card.
    survival_friends(3);
    popup_queue::getInstance().push(popup_queue::TYPE_CHAPTER_CLEAR, rt::payload(1));
    popups().show(popup_enums::POPUP_SURVIVAL_OVERTAKE);
    // Without this wait `gone()` could pass at once, before the notice had been made.
    frames_until([this] { return nullptr != on_top(); });
    EXPECT_TRUE(gone());
    // One entry was pushed, so a false `pop()` means that the queue is already empty.
    EXPECT_FALSE(popup_queue_drain::pop()) << "its close took the next entry";
}

TEST_F(overtake_notices_test, a_message_enable_answer_closes_the_notice_and_a_refusal_says_the_friend_blocks_messages) {
    // The social platform stands outside the program: its posts are noted.
    std::vector<std::string> posts;
    logic::Session::platform_calls calls;
    calls.feed = [&posts](const std::string& in_receiver, std::int32_t in_type, const std::string& in_info1,
                          const std::string& in_info2) {
        // Joins one post into a single string, so that receiver, type and both infos are compared
        // at once, as in "b|3|Kolu|9,000".
        posts.push_back(in_receiver + "|" + std::to_string(in_type) + "|" + in_info1 + "|" + in_info2);
        return true;
    };
    logic::Session::set_platform_calls(std::move(calls));
    // The accepted answer has to come first: its one post stays in the list, and the refused round
    // checks that the count is still 1.
    for (const bool enable : {true, false}) {
        SCOPED_TRACE(enable ? "enabled" : "blocked");
        // At rank 2 there is a friend on either side, "a" above and "b" beneath; the notice must
        // pick the one beneath.
        survival_friends(2);
        popups().show(popup_enums::POPUP_SURVIVAL_OVERTAKE);
        ASSERT_TRUE(shown());
        EXPECT_EQ("me", on_top()->upper()->uid());
        EXPECT_EQ("b", on_top()->lower()->uid());
        // Stands in for the platform's answer, sent straight to the listeners while the notice is
        // open.
        logic::user::user_connect_manager::getInstance().dispatch_event(
            logic::user::user_connect_manager::EVENT_MESSAGE_ENABLE, rt::payload(enable));
        EXPECT_TRUE(gone());
        EXPECT_EQ(!enable, message_shown());
        if (enable) {
            EXPECT_EQ(std::vector<std::string>{"b|3|Kolu|9,000"}, posts) << "the story to the friend passed";
        }
        if (!enable) {
            EXPECT_EQ(1u, posts.size()) << "a refusal posts nothing";
            EXPECT_EQ(text_of(lang_enum::TXT_MSG_BLOCK_USER), message_popup()->message()->text());
            // The message is confirmed away so that it does not outlast the test's last round.
            tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
            frames(40);
        }
    }
    // The feed function refers to the local `posts`, so it is taken out before that list goes out
    // of scope.
    logic::Session::set_platform_calls({});
}

TEST_F(overtake_notices_test, the_stage_notice_shows_the_players_new_rank_above_the_friend_it_passed) {
    // The score rows hold only a uid and a score, so the name "Mimi" on the lower card has to come
    // from this friend entry.
    logic::friend_::friend_manager::getInstance().push_installed_user_data(
        logic::friend_::friend_data("f1", "", "", "Mimi", "", "", "", false, true));
    logic::score::score_manager::getInstance().set_data(5, 0, {{"me", 3000}, {"f1", 2000}});
    struct open_case {
        std::int64_t rank;
        bool stands;
    };
    // With me at 3000 and f1 at 2000 only rank 1 has a row beneath it. Rank 0 names no row and
    // rank 2 is the last one, so both of those notices must close again.
    for (const auto& each : {open_case{0, false}, open_case{2, false}, open_case{1, true}}) {
        SCOPED_TRACE(each.rank);
        popups().show(popup_enums::POPUP_OVERTAKE,
                      rt::payload(rt::payload_record{{"stage_level", 5}, {"stage_depth", 0}, {"rank", each.rank}}));
        if (!each.stands) {
            // Lets the notice appear first, so that `gone()` sees it leave and not merely an empty
            // layer.
            frames_until([this] { return nullptr != on_top(); });
            EXPECT_TRUE(gone()) << "no row to pass: it closes again";
            continue;
        }
        ASSERT_TRUE(shown());
        EXPECT_EQ("me", on_top()->upper()->uid());
        EXPECT_EQ("f1", on_top()->lower()->uid());
        EXPECT_EQ("Mimi", on_top()->lower()->user_name());
        EXPECT_EQ("2,000", on_top()->lower()->score_text()->text());
        tap_on(*on_top()->close_button());
        // Few enough frames that the closing notice is still on the layer, since the next line
        // reaches into it for the boast button.
        frames(2);
        tap_on(*on_top()->boast_button()->btn());
        EXPECT_TRUE(gone());
        EXPECT_FALSE(confirm_shown()) << "after the close the boast does nothing";
    }
}

}  // namespace
