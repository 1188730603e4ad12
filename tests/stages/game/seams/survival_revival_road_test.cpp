// A survival run that is lost (the chaser catches her), on the real game
// screen: the survival revival offer comes once a run, priced as the
// survival revival and adding no moves; its free escape takes the run back
// into play, and the second loss goes straight on to the survival result
// (the fail road) without a second offer. Bought with rubies once the
// day's free revival is used, the price is charged once and reaches the
// disk with the day's revival. The back key closes the offer and then the
// survival result as their close does.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/io/local_store.h"
#include "stages/game/game_data.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival_survival/revival_survival.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/seams/seam_fixture.h"
#include "support/screenshot_file.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/tap_reach.h"

namespace {

using stages::game::result::revival_survival::revival_survival;
using stages::game::state::state_play;
using strings = seam_test::strings;

class survival_revival_road_test : public seam_test::seam_fixture {
protected:
    static std::shared_ptr<revival_survival> offer() {
        auto* chances = screen()->chance_scene();
        return chances ? std::dynamic_pointer_cast<revival_survival>(chances->revival()) : nullptr;
    }
    static bool offer_ready() {
        auto shown = offer();
        return shown && shown->visible() && shown->is_built() && 0 == shown->tween_state();
    }
    // A survival run over the open road, in play.
    void start_survival_run() {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(2, OPEN_ROAD)));
        states_until(&stages::game::state::ready::state_ready_survival::getInstance());
        ASSERT_EQ("survival wait", now());
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
        road_to(state_play::getInstance());
        ASSERT_EQ("play", now());
    }
    // The chaser catches her, as the play code ends a run; the road to in_done.
    strings caught_until(const std::function<bool()>& in_done) {
        EXPECT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_CHASER));
        return road_until(in_done);
    }
    // From the start to the offer, its controls popped in.
    strings lose_to_offer() {
        start_survival_run();
        if (HasFatalFailure()) return {};
        strings road = caught_until(offer_ready);
        frames(60);
        return road;
    }
    void press_escape() { tap_on(*offer()->escape_button()->btn()); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static void back() { logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN); }
};

TEST_F(survival_revival_road_test, the_back_key_closes_the_offer_and_then_the_survival_result_as_their_close_does) {
    logic::survival::survival_my_info::getInstance().set_league(0);
    lose_to_offer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    for (int press = 0; press < 3; ++press) back();
    auto* results = screen()->result_scene();
    const auto form_ready = [&] {
        auto* form = results->result_survival();
        return form && form->visible() && form->close_button() && ui::util::takes_tap_now(*form->close_button());
    };
    ASSERT_TRUE(frames_until(form_ready, 900)) << "the offer closed by back";
    EXPECT_EQ(0u, run().revival_count());
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP));
    frames(60);
    EXPECT_TRUE(states_at(logic::EventIDManager::BACK).empty());
    const std::size_t starts = states_at("event_start").size();
    for (int press = 0; press < 2; ++press) back();
    ASSERT_TRUE(frames_until([&] { return !states_at(logic::EventIDManager::BACK).empty(); }, 600))
        << "the survival result closed by back";
    frames(30);
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK)) << "to the map, once";
    EXPECT_EQ(starts, states_at("event_start").size()) << "not another run";
}

TEST_F(survival_revival_road_test, a_lost_survival_run_is_revived_once_for_free_and_its_second_loss_takes_the_fail_road) {
    logic::survival::survival_my_info::getInstance().set_league(0);
    const strings first_loss = lose_to_offer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready()) << "the survival run is offered its own revival";
    EXPECT_EQ("result", first_loss.back());
    EXPECT_TRUE(states_at(logic::EventIDManager::SHOW_FAIL_POPUP).empty()) << "nothing settles while it stands";
    EXPECT_EQ(166u, offer()->escape_goods());
    EXPECT_TRUE(offer()->escape_button()->visible());
    EXPECT_TRUE(offer()->advice()->visible());
    // No league yet: this run's score on both lines.
    EXPECT_TRUE(offer()->best_panel()->visible());
    EXPECT_FALSE(offer()->surpass_panel()->visible());
    EXPECT_EQ(offer()->best_panel()->score_text()->text(), offer()->best_panel()->best_text()->text());
    EXPECT_EQ(0u, offer()->add_move_count());
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_survival.png");

    const double rubies = user().ruby();
    press_escape();
    const strings revived = road_to(state_play::getInstance());
    EXPECT_EQ("charge", revived.at(1));
    EXPECT_EQ((strings{"result"}), states_at("revival"));
    EXPECT_EQ(1u, run().revival_count());
    EXPECT_EQ(rubies, user().ruby()) << "the day's first revival is free";
    EXPECT_TRUE(logic::game::save_data::getInstance().did_use_revival_free_today());

    const strings second_loss =
        caught_until([this] { return !states_at(logic::EventIDManager::SHOW_FAIL_POPUP).empty(); });
    EXPECT_EQ("result", second_loss.back());
    frames(60);
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP)) << "the fail road, once";
    EXPECT_FALSE(offer_ready()) << "no second offer in the run";
    EXPECT_EQ(1u, states_at("revival").size());
}

TEST_F(survival_revival_road_test, a_paid_survival_revival_charges_its_price_once_and_stores_it_with_the_days_revival) {
    // The stores as a start leaves them, so what changes reaches the disk.
    logic::user::save_data::getInstance().load();
    logic::game::save_data::getInstance().load();
    logic::game::save_data::getInstance().set_use_revival_free_today();
    user().set_ruby(25);
    lose_to_offer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    const std::uint32_t price = offer()->escape_button()->total_cost();
    ASSERT_LT(0u, price) << "the free revival is used: goods 166 costs rubies";
    press_escape();
    const auto confirm_ready = [] {
        auto confirm = find_popup<ui::popups::common_confirm::common_confirm>();
        return confirm && confirm->visible() && 0 == confirm->tween_state();
    };
    ASSERT_TRUE(frames_until(confirm_ready, 300));
    auto confirm = find_popup<ui::popups::common_confirm::common_confirm>();
    tap_on(*confirm->action_button());
    // A second tap on the escape while the revival runs buys nothing more.
    frames(2);
    if (offer()) press_escape();
    road_to(state_play::getInstance());
    EXPECT_EQ(1u, run().revival_count());
    EXPECT_EQ(25.0 - price, user().ruby());

    // What the disk holds, as after a restart.
    rt::local_store::wait_for_writes();
    common_lib::owner::end_account();
    logic::user::save_data::getInstance().load();
    logic::game::save_data::getInstance().load();
    EXPECT_EQ(25.0 - price, user().ruby());
}

}  // namespace
