// The back key (Escape on a desktop) on the world map's meta-game popups,
// the whole program offline: each popup on top closes as its own close or
// cancel does (the workshop's compose and reinforce popups, the card pick's
// question and result, the shop's purchase question among them), and the
// question whether to leave the game is not asked instead.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/card/card_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/app/app.h"
#include "runtime/io/file_roots.h"
#include "support/app/first_start_road.h"
#include "support/app/package_offer.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/tap_reach.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::dress_room::full_set::full_set_manager;
using ui::popup::gpu::popup_enums;
using ui::popups::common::common_popup;

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

// One row of the table below. A row may stop after its argument, since the remaining fields have
// defaults: "shop" gives three values, "first package" a fourth to say that its close asks a
// question.
struct back_case {
    const char* name;
    unsigned kind;
    rt::payload argument;
    // The close asks first whether to pass the offer by.
    bool asks_first = false;
    // Opens it otherwise than by its kind and argument.
    std::function<bool()> open = {};
    // Whether its close stands, for a popup that shows it after a while.
    std::function<bool()> ready = {};
};

// The argument the dress trial row passes: a record naming the set by its index, with the start
// flag off.
rt::payload dress_trial_of(std::uint32_t in_set) {
    return rt::payload(rt::payload_record{{full_set_manager::KEY_FULL_SET_INDEX, in_set},
                                          {full_set_manager::KEY_IS_START, false}});
}

class back_key_road_test : public ::testing::Test {
protected:
    // The directory and the lessons already seen are set before the program starts, so that no map
    // lesson stands in front of the popups under test.
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_.start();
    }
    // Leaves the world map and lets two frames pass while the program still exists, before the
    // members are destroyed.
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_.frames(2);
    }

    void back() { program_.app().key_down(rt::app::BACK_KEY_CODE); }
    // Gives null for a popup that is on the layer but hidden, so callers can use the result as a
    // plain yes or no.
    static std::shared_ptr<common_popup> question() {
        auto shown = whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP);
        return shown && shown->visible() ? shown : nullptr;
    }
    // The offer's question and the one about leaving use the same popup class on the same layer,
    // so only the text tells them apart.
    static bool asks_to_leave() {
        auto shown = question();
        return shown && shown->message()->text() == logic::lang::text_of(logic::lang::lang_enum::TXT_EXIT);
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    whole_program program_;
};

TEST_F(back_key_road_test, each_meta_game_popup_on_top_closes_and_the_game_is_not_left) {
    kolu_test::first_start_road road(program_);
    ASSERT_TRUE(road.to_world_map());
    // The result is left unused on purpose: this gives a common popup from the arrival up to 120
    // frames to go, and none being there is just as good.
    program_.run_until([] { return !whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP); }, 120);

    const std::vector<back_case> cases{
        {"shop", popup_enums::POPUP_SHOP, rt::payload(0)},
        {"card shop", popup_enums::POPUP_CARD_SHOP, {}},
        {"roulette", popup_enums::POPUP_TICKET_SHOP, {}},
        {"first package", popup_enums::POPUP_PACKAGE_FIRST, {}, true},
        {"heart package", popup_enums::POPUP_PACKAGE_HEART, {}, true},
        {"attendance book", popup_enums::POPUP_ATTENDANCE_BOOK, rt::payload(rt::payload_list{rt::payload("1")})},
        {"last season", popup_enums::POPUP_SURVIVAL_REWARD,
         rt::payload(rt::payload_record{{"prev_score", 1200}, {"prev_league", 1}, {"prev_group_rank", 3}})},
        {"dress trial", popup_enums::POPUP_DRESS_TRIAL, dress_trial_of(1)},
        {"card compose", popup_enums::POPUP_CARD_COMPOSE, {}},
        {"card reinforce", popup_enums::POPUP_CARD_REINFORCE, {}},
        {"card pick question", popup_enums::POPUP_CARD_PICK_CONFIRM,
         rt::payload(static_cast<std::int64_t>(logic::card::card_enum::CARD_TYPE_NORMAL))},
        {"card pick result", popup_enums::POPUP_CARD_PICK,
         rt::payload(rt::payload_record{{"pick_idx", 6}, {"pick_type", 0}, {"need_hide_shop", false}}), false, {},
         [] {
             // The card is revealed first; then its buttons come.
             auto pick = whole_program::on_layer<ui::popups::card_pick::card_pick>(layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
             // Being shown is not enough here, as the close button comes after the reveal. A back
             // key sent earlier would test another moment.
             return pick && ui::util::takes_tap_now(*pick->close_button());
         }},
        {"purchase question", popup_enums::POPUP_COMMON_CONFIRM, {}, false,
         [] {
             // The callback is the purchase itself, so it fails the test if the back key is taken
             // as a yes.
             return popups().show_common_confirm_popup(logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM),
                                                       "4,000 골드를\n구매할까요?", [] { ADD_FAILURE() << "bought"; });
         }},
    };
    for (const back_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row with its own opener uses that; the others go through the manager by kind. Either
        // way c.kind is what the following waits look for.
        ASSERT_TRUE(c.open ? c.open() : popups().show(c.kind, c.argument));
        ASSERT_TRUE(program_.run_until([&] { return popups().is_show(c.kind); }, 600));
        // One second for any offer to come up over the popup before the loop looks at what is on
        // top.
        program_.frames(60);
        // An offer the popup brought up comes first: back closes it too.
        for (int offers = 0; offers < 3; ++offers) {
            auto top = popups().top_open_popup();
            // Stops when nothing is open or when the popup under test is on top. Otherwise the top
            // one is an offer, and at most three are cleared this way.
            if (!top || c.kind == top->kind()) break;
            back();
            // An offer may close at once or ask first. If no question has settled within 120
            // frames, it is taken to have closed without one.
            if (program_.run_until([] { return question() && 0 == question()->tween_state(); }, 120)) {
                EXPECT_FALSE(asks_to_leave());
                program_.tap(*question()->button_of(common_popup::BTN_OK));
            }
            // Compares with the very popup seen at the start of the round, so another offer of the
            // same kind counts as a new one.
            program_.run_until([&] { return popups().top_open_popup() != top; }, 240);
            program_.frames(30);
        }
        // is_show was already true while an offer could still cover the popup. This wait also asks
        // that it is on top and no longer tweening, since the back key goes to the top popup.
        ASSERT_TRUE(program_.run_until(
            [&] {
                auto top = popups().top_open_popup();
                return top && c.kind == top->kind() && 0 == top->tween_state();
            },
            240));
        program_.frames(10);
        if (c.ready) {
            ASSERT_TRUE(program_.run_until(c.ready, 600)) << "its close shows";
        }
        back();
        // Here the back key brings the question up instead of closing, and OK confirms that the
        // offer is passed by. The tap waits until the question has stopped moving.
        if (c.asks_first) {
            ASSERT_TRUE(program_.run_until([] { return question() && 0 == question()->tween_state(); }, 240));
            EXPECT_FALSE(asks_to_leave());
            program_.tap(*question()->button_of(common_popup::BTN_OK));
        }
        ASSERT_TRUE(program_.run_until([&] { return !popups().is_show(c.kind); }, 240)) << "closed by the back key";
        // Half a second in which a question about leaving would have time to appear, so that the
        // check after it means something.
        program_.frames(30);
        EXPECT_FALSE(asks_to_leave()) << "the game is not left";
        EXPECT_EQ(stage_enum::ID_WORLD, whole_program::screens()->current_stage_id());
    }
    // With nothing open the question still comes.
    back();
    // Also proves that asks_to_leave() can see the question at all; otherwise the checks inside
    // the loop would pass for the wrong reason.
    EXPECT_TRUE(program_.run_until([] { return asks_to_leave(); }, 120));
}

}  // namespace
