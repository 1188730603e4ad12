// The survival revival offer on the built art: which score panel it shows
// for this run against the season (the best-score panel, or the surpass
// pair when the run moved the player in a ranking), that it is priced as
// the survival revival without add-moves buttons, and that its close gives
// up the revival for the survival result.
#include <gtest/gtest.h>

#include <string>

#include "logic/game/UserCurrency.h"
#include "logic/score/ranking_info.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "stages/game/result/revival_survival/survival_offer_fixture.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"

namespace {

using logic::game::UserCurrency;

class revival_survival_test : public ui_test::survival_offer_fixture {
public:
    using survival_offer_fixture::survival_offer_fixture;

protected:
    static logic::survival::survival_my_info& mine() { return logic::survival::survival_my_info::getInstance(); }
    void close_now_survival() {
        survival_->hide(false);
        frames(2);
    }
};

TEST_F(revival_survival_test, the_score_panel_weighs_the_run_against_the_season_or_shows_the_pair_it_passed) {
    user().set_uid("me");
    run_shape shape;
    const double total = run(shape)->game_end_data().total_score();
    ASSERT_LT(0, total);
    auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    struct panel_case {
        const char* what;
        std::uint32_t league;
        double season;
        bool moved_among_friends;
        bool surpass;
        double best;  // the second line of the best-score panel
    };
    const panel_case cases[] = {
        {"no league yet: the run on both lines", 0, total / 2, false, false, total},
        {"no season score: the run on both lines", 3, 0, false, false, total},
        {"below the season", 3, total * 2, false, false, total * 2},
        {"above the season, the run moved the player among friends", 3, total / 2, true, true, 0},
        {"above the season, no ranking moved", 3, total / 2, false, false, total / 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        mine().reset();
        mine().set_league(each.league);
        mine().set_score(static_cast<std::uint32_t>(each.season));
        rankings.reset();
        if (each.moved_among_friends) {
            rankings.push_friend_data(logic::score::ranking_info("f1", "Mimi", "", 1, total + 1, 0));
            logic::score::ranking_info me("me", "Kolu", "", 4, total, 0);
            me.set_rank(2);
            rankings.push_friend_data(me);
        }
        ASSERT_NO_FATAL_FAILURE(open_survival(shape));
        EXPECT_EQ(each.surpass, survival_->surpass_panel()->visible());
        EXPECT_EQ(!each.surpass, survival_->best_panel()->visible());
        if (each.surpass) {
            EXPECT_EQ("Mimi", survival_->surpass_panel()->top()->name_text()->text());
            EXPECT_TRUE(survival_->surpass_panel()->bottom()->is_me());
            EXPECT_EQ("+2", survival_->surpass_panel()->bottom()->arrow()->text());
        } else {
            EXPECT_EQ(UserCurrency::thousandsSeperate(total), survival_->best_panel()->score_text()->text());
            EXPECT_EQ(UserCurrency::thousandsSeperate(each.best), survival_->best_panel()->best_text()->text());
        }
        close_now_survival();
    }
}

TEST_F(revival_survival_test, it_escapes_with_the_survival_goods_no_moves_and_its_close_gives_the_run_up) {
    ASSERT_NO_FATAL_FAILURE(open_survival());
    EXPECT_EQ(166u, survival_->escape_goods());
    EXPECT_TRUE(survival_->escape_button()->visible());
    EXPECT_FALSE(survival_->move_some_button()) << "no add-moves buttons are built";
    EXPECT_FALSE(survival_->move_many_button());
    EXPECT_TRUE(survival_->item_list()->visible());
    EXPECT_TRUE(survival_->advice()->visible());
    EXPECT_EQ(0u, survival_->escape_button()->total_cost()) << "the day's first revival is free";
    tap_on(*survival_->close_button());
    tap_on(*survival_->close_button());
    frames(5);
    EXPECT_EQ(1, fails_) << "the survival result, once";
    EXPECT_TRUE(revivals_.empty());
}

// The day's free revival, on the usual phone and on the README's 384 x 683:
// its "매일 한 번 무료!" bubble stands clear of the revival button's caption,
// and every control stands clear and every text reads.
class revival_survival_small_phone_test : public revival_survival_test {
public:
    revival_survival_small_phone_test() : revival_survival_test(384, 683) {}
};

void expect_free_offer_clear(revival_survival_test& in_test, const std::string& in_picture) {
    ASSERT_NO_FATAL_FAILURE(in_test.open_survival());
    ASSERT_EQ(0u, in_test.survival_->escape_button()->total_cost()) << "the day's first revival is free";
    auto& phone = in_test.phone_.app();
    kolu_test::save_screenshot(phone.screenshot(), in_picture);
    kolu_test::expect_clear_screen(phone.stage(), *in_test.survival_, in_picture);
    kolu_test::expect_readable_texts(phone.stage(), *in_test.survival_, [&] { return phone.screenshot(); }, in_picture);
}

TEST_F(revival_survival_test, the_free_revival_bubble_and_every_control_stand_clear_and_read) {
    expect_free_offer_clear(*this, "revival_survival_free.png");
}

TEST_F(revival_survival_small_phone_test, the_free_revival_bubble_and_every_control_stand_clear_and_read) {
    expect_free_offer_clear(*this, "revival_survival_free_384.png");
}

}  // namespace
