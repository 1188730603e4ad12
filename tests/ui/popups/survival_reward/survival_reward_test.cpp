// The season reward popup (48) on the built art: reached online through
// the world map's previous-season link and the stand-in's season record,
// its result and reward texts, one close that sends the previous-league
// request once, a season without a league that shows nothing and still
// asks, and the share card made once a popup.
#include "ui/popups/survival_reward/survival_reward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../register/register_art_fixture.h"
#include "logic/Session.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "stages/world/arrival_links.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_reward/season_popups.h"

namespace ui::popups::survival_reward {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;

// Joins the popup to a local game server that answers for player u1. A test either logs in and
// lets the server's record open the popup, or hands a record straight to the popup manager; the
// requests the server received then tell what a close has sent.
class survival_reward_test : public ui_test::register_art_fixture {
public:
    void SetUp() override {
        register_art_fixture::SetUp();
        season_popups::install();
        art_.unpack(root_, {"images/popups/survival_common_popup/survival_common_popup.xml",
                            "images/popups/survival_common_popup/survival_common_popup.png",
                            "images/popups/share_survival/bg.png"});
        art_.register_atlas("common");
        players_.install(*server_);
        // log_in and set_record name the same uid, so the three have to change together.
        kolu_test::player_answers::player runner;
        runner.uid = "u1";
        players_.add_player(runner);
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SURVIVAL_REWARD);
        register_art_fixture::TearDown();
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    // An ASSERT in a helper ends the helper alone, so callers wrap this in ASSERT_NO_FATAL_FAILURE
    // to stop when the login fails. The uid is set before the session starts.
    void log_in() {
        logic::user::user_data::getInstance().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    std::shared_ptr<survival_reward> on_top() { return on_layer<survival_reward>(layer_enum::LAYER_POPUP_TOP); }
    // Being on the layer is not enough: the popup must also be visible with its tween state at 0.
    // The lookup sits inside the condition because the popup may not exist yet when the wait
    // begins.
    bool shown() {
        return frames_until([this] {
            auto popup = on_top();
            return popup && popup->visible() && 0 == popup->tween_state();
        });
    }
    // Gives a show its record without a server. Score 12345, rank 4 and the reward types 1 and 0
    // are fixed, so a case differs in its league and its two counts.
    static rt::payload record(std::int64_t in_league, std::int64_t in_count1, std::int64_t in_count2) {
        return rt::payload(rt::payload_record{{"prev_score", 12345}, {"prev_league", in_league},
                                              {"prev_group_rank", 4}, {"reward1_type", 1},
                                              {"reward1_count", in_count1}, {"reward2_type", 0},
                                              {"reward2_count", in_count2}});
    }
    std::size_t prev_league_requests() const { return server_->received("survival_get_prev_league_req").size(); }
    static std::string name_of_reward(std::uint32_t in_type) {
        return logic::reward::reward_info_manager::getInstance().get_name(in_type);
    }

    ui_test::built_art art_;
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(survival_reward_test, the_previous_seasons_link_leads_online_to_its_result_and_one_close_asks_for_the_league) {
    // The current league 2 and the previous league 3 differ, so mixing them up would show in the
    // result text.
    players_.survival().set_record("u1", {.name = "runner", .league = 2, .prev_score = 12345, .prev_league = 3,
                                          .prev_group_rank = 4, .reward1_type = 1, .reward1_count = 30,
                                          .reward2_type = 0, .reward2_count = 500});
    ASSERT_NO_FATAL_FAILURE(log_in());
    EXPECT_FALSE(stages::world::arrival_links::getInstance().call(stages::world::arrival_links::link::survival_prev_info))
        << "the chain does not wait for it";
    // The link returns before the popup is there, so the loop is pumped until the server's record
    // has brought it up.
    ASSERT_TRUE(pump([this] { return nullptr != on_top(); }));
    ASSERT_TRUE(shown());
    auto popup = on_top();
    const std::string league = logic::survival::league::league_info_manager::getInstance().get_name(3);
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_RESULT), {"12,345", league, "4"}),
              popup->result_text()->text());
    // Both counts are above 0, so the two-reward text is used, filled as count and name in turn.
    // Type 0 is a reward of its own, not a mark for none; the count decides.
    EXPECT_EQ(logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD1),
                                             {"30", name_of_reward(1), "500", name_of_reward(0)}),
              popup->reward_text()->text());
    EXPECT_TRUE(popup->reward_text()->visible());
    // Taken before the close, this shows that opening the popup sends no request.
    EXPECT_EQ(0u, prev_league_requests());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_reward.png");

    tap_on(*popup->confirm_button());
    // Three frames put the second tap inside the hide; popup keeps the object alive for it.
    frames(3);
    tap_on(*popup->confirm_button());
    ASSERT_TRUE(frames_until([this] { return !on_top(); }));
    ASSERT_TRUE(pump([this] { return 0 < prev_league_requests(); }));
    frames(20);
    EXPECT_EQ(1u, prev_league_requests()) << "a second tap during the hide asks nothing more";
}

TEST_F(survival_reward_test, the_reward_line_names_what_was_granted_and_a_season_without_a_league_shows_nothing) {
    struct reward_case {
        std::int64_t count1, count2;
        std::string expected;
    };
    // A count of 0 drops its reward from the line. With 30 and 0 the one-reward text names type 1,
    // with 0 and 500 it names type 0, and with 0 and 0 the text is empty and hidden.
    const reward_case cases[] = {
        {30, 0, logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD2), {"30", name_of_reward(1)})},
        {0, 500, logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REWARD2), {"500", name_of_reward(0)})},
        {0, 0, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.expected);
        ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_REWARD, record(2, each.count1, each.count2)) ||
                    nullptr != on_top());
        ASSERT_TRUE(shown());
        EXPECT_EQ(each.expected, on_top()->reward_text()->text());
        EXPECT_EQ(!each.expected.empty(), on_top()->reward_text()->visible());
        // Without the removal the next case could find this popup still shown and pass shown() too
        // early.
        popups().remove_item(popup_enums::POPUP_SURVIVAL_REWARD);
        frames(2);
    }

    ASSERT_NO_FATAL_FAILURE(log_in());
    // League 0 comes with a count of 30, so it is the missing league, not a missing reward, that
    // keeps the popup away. The login comes first because this part checks a request to the
    // server.
    popups().show(popup_enums::POPUP_SURVIVAL_REWARD, record(0, 30, 0));
    // It builds, and closes as it would show.
    frames(30);
    ASSERT_TRUE(pump([this] { return 0 < prev_league_requests(); })) << "the chain goes on to the league";
    frames(10);
    EXPECT_EQ(nullptr, on_top()) << "nothing is shown";
    EXPECT_EQ(1u, prev_league_requests());
}

TEST_F(survival_reward_test, a_share_makes_one_card_and_the_button_does_not_come_back) {
    popups().show(popup_enums::POPUP_SURVIVAL_REWARD, record(2, 30, 0));
    ASSERT_TRUE(shown());
    auto popup = on_top();
    ASSERT_TRUE(popup->share_button()->visible());
    tap_on(*popup->share_button()->btn());
    ASSERT_NE(nullptr, popup->scene());
    // Held in a local because popup->scene() turns null once the card is gone, while the wait and
    // the checks on the card need it before that.
    const auto card = popup->scene();
    ASSERT_TRUE(frames_until([&card] { return card->did_share(); }));
    EXPECT_FALSE(card->visible()) << "hidden once shared";
    EXPECT_EQ("12,345", card->score_text()->text());
    frames(20);
    EXPECT_EQ(nullptr, popup->scene()) << "gone 100 ms later";
    EXPECT_FALSE(popup->share_button()->visible());
    EXPECT_TRUE(popup->visible()) << "only the confirm button closes it";
}

}  // namespace
}  // namespace ui::popups::survival_reward
