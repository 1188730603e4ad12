// The rented-card offer (74), which nothing in the game opens yet, shown
// as the start info would show it: no help row closes it at once; the use
// button asks first, wants the rubies, and (offline) pays on the device
// and wears card 52 for one run in the first slot, or lets the rented
// card's chooser (76) decide when both slots are full; online the
// stage-help answer decides; closing lets the stage start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../card_equip/card_popups_fixture.h"
#include "logic/Session.h"
#include "logic/card/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/screenshot_file.h"
#include "ui/popups/card_select_to_equip/card_select_to_equip_temp.h"
#include "ui/popups/card_suggest/card_suggest_mission.h"

namespace ui::popups::card_suggest {
namespace {

using popup_enums = ui::popup::gpu::popup_enums;
// The row that SetUp adds to the table is written with the index 52, so this constant has to be 52
// as well; with another value the tests would look for a card that has no row.
constexpr std::int32_t RENTED = card_suggest_mission::MISSION_CARD_INDEX;
// An ordinary card from the shipped table. Its index differs from RENTED, so get_equip_index()
// tells whether the rental took the slot.
constexpr std::int32_t LOCK_KILLER = 6;

// Gives each test a card table that holds the rented card, 100 rubies and a count of the start
// events. The tests then differ only in the slots they fill, the rubies they leave and the session
// they log in.
class card_suggest_mission_test : public ui_test::card_popups_fixture {
public:
    void SetUp() override {
        card_popups_fixture::SetUp();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/item_suggest/item_suggest.xml", "images/popups/item_suggest/item_suggest.png"});
        // The shipped table and the rented card, of a kind of its own.
        std::ifstream file(std::filesystem::path(KOLU_SOURCE_DIR) / "assets/data/card.json");
        // If the file could not be read, the text stays empty, rfind() returns npos and insert()
        // throws std::out_of_range, so the test fails here and not later on a missing card.
        std::stringstream text;
        text << file.rdbuf();
        std::string table = text.str();
        // The last ']' closes the table's array. The inserted text starts with a comma, so it
        // becomes one more element after the shipped rows; this holds only while the array has at
        // least one row.
        table.insert(table.rfind(']'), R"(, {"i": 52, "n_c": "대여 부적", "d_c": "한 판 동안 빌려 써요.", "l": 2, "t": 20, "a_t": 1,
             "a_v": 7, "f": "purse", "g_1": 1, "s_1": 1, "g_2": 2, "s_2": 2, "g_3": 3, "s_3": 3, "g_4": 4, "s_4": 4,
             "g_5": 5, "s_5": 5})");
        logic::card::local_data::getInstance().process_after_load(table, false);
        // Enough for the offer's price of 30 with 70 left over, so a payment shows in the balance.
        user().set_ruby(100);
        // Counts the events instead of setting a flag, so that a start announced twice is told
        // from one announced once. The callback writes to this fixture, and its handle is kept in
        // a member beside the counter.
        sub_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION,
                                                                 [this](rt::event&) { ++starts_; });
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    // Looks the popup up again at each call, so callers check it for null before they use it.
    std::shared_ptr<card_suggest_mission> offer() {
        return on_layer<card_suggest_mission>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    std::shared_ptr<card_suggest_mission> open_offer(bool in_with_help = true) {
        // The price travels in the nested help_data record: its cost of 30 is what the use button
        // later shows as "x30".
        rt::payload_record arg{{"world_lv", std::int64_t{1}}, {"stage_lv", std::int64_t{7}}};
        if (in_with_help) arg.emplace_back("help_data", rt::payload_record{{"cost", std::int64_t{30}}});
        EXPECT_TRUE(popups().show(popup_enums::POPUP_CARD_SUGGEST_MISSION, arg));
        // Waits until the popup is visible with its tween state at 0, then lets 40 more frames
        // pass before a test taps it. The result of the wait is not checked here, so each caller
        // asserts the returned pointer.
        frames_until([&] { return offer() && offer()->visible() && 0 == offer()->tween_state(); });
        frames(40);
        return offer();
    }
    // Use, then the confirmation's confirm.
    void use_and_confirm(const std::shared_ptr<card_suggest_mission>& in_offer) {
        tap_on(*in_offer->use_button()->button());
        // A failed assertion in a helper leaves only the helper: the test is marked failed, but
        // its remaining checks still run.
        ASSERT_TRUE(confirm_shown());
        frames(40);
        tap_on(*confirm_popup()->action_button());
        frames(5);
    }
    // Turns the runtime's loop until the condition holds; the online test waits this way for the
    // server's answers.
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }

    int starts_ = 0;
    rt::subscription sub_;
};

// Calls show() directly, because open_offer() expects a popup that stays. The 60 frames give a
// wrongly kept offer, or a late start event, time to appear before both are ruled out.
TEST_F(card_suggest_mission_test, without_a_help_row_it_closes_at_once_and_starts_nothing) {
    popups().show(popup_enums::POPUP_CARD_SUGGEST_MISSION, rt::payload_record{{"world_lv", std::int64_t{1}}, {"stage_lv", std::int64_t{7}}});
    frames(60);
    EXPECT_FALSE(offer() && offer()->visible());
    EXPECT_EQ(0, starts_);
}

// Card 6 sits in the first slot and the second is left alone. The use costs 30 of the 100 rubies,
// which leaves 70, and card 52 takes the first slot at once with a single start event.
TEST_F(card_suggest_mission_test, offline_the_rented_card_replaces_the_first_slots_for_one_run_and_is_paid) {
    owned().add_count(LOCK_KILLER);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    auto shown = open_offer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(30, shown->use_button()->cost());
    EXPECT_EQ("x30", shown->use_button()->price_text()->text());
    EXPECT_NE(std::string::npos, shown->description()->text().find("대여 부적"));
    EXPECT_TRUE(shown->frame()->is_front());
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_suggest_mission.png");
    use_and_confirm(shown);
    EXPECT_EQ(RENTED, cards().get_equip_index(0));
    EXPECT_DOUBLE_EQ(70, user().ruby());
    EXPECT_EQ(1, starts_);
    // Loading replaces the equipment in memory with the stored one, so it comes after the other
    // checks. Getting card 6 back proves that the rental was never written to the save.
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(0)) << "not saved";
}

// With 10 rubies against a price of 30 the confirmation still opens, as use_and_confirm() asserts;
// the shortage shows only after the confirm. Nothing is equipped then, the first slot still reads
// -1, and no start is announced.
TEST_F(card_suggest_mission_test, too_few_rubies_open_the_shortage_and_keep_the_offer_usable) {
    user().set_ruby(10);
    auto shown = open_offer();
    ASSERT_TRUE(shown);
    use_and_confirm(shown);
    EXPECT_TRUE(message_shown()) << "the ruby shortage";
    EXPECT_EQ(-1, cards().get_equip_index(0));
    EXPECT_TRUE(offer()->visible());
    EXPECT_EQ(0, starts_);
}

// Cards 6 and 4 occupy both slots, so the confirmed offer may not overwrite either by itself. It
// hands card 52 to the chooser and leaves the start event to it, hence the count of 0.
TEST_F(card_suggest_mission_test, with_both_slots_full_the_rented_cards_chooser_decides) {
    clear_stage(1, 2);
    own(LOCK_KILLER, 1);
    own(4, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, 4, true, false, false, false));
    auto shown = open_offer();
    ASSERT_TRUE(shown);
    use_and_confirm(shown);
    auto chooser = [this] {
        return card_popup<ui::popups::card_select_to_equip::card_select_to_equip_temp>();
    };
    ASSERT_TRUE(frames_until([&] { return chooser() && chooser()->visible(); }));
    EXPECT_EQ(RENTED, chooser()->card_index());
    EXPECT_EQ(0, starts_) << "the chooser lets the stage start";
    // The test ends without a choice, so the chooser is still open and is removed by hand.
    popups().remove_item(popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP);
}

TEST_F(card_suggest_mission_test, closing_it_still_lets_the_stage_start) {
    auto shown = open_offer();
    ASSERT_TRUE(shown);
    // Two taps in a row must still give one start event; a second one would make the count 2.
    tap_on(*shown->close_button());
    tap_on(*shown->close_button());
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(-1, cards().get_equip_index(0));
}

TEST_F(card_suggest_mission_test, online_the_stage_help_answer_decides) {
    // The answer is queued and the user id set before initialize(), which begins the login that
    // needs both.
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
    user().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    server_->queue_answer("stage_help_req", kolu_test::game_server_answer::enciphered("0|0|30"));
    auto shown = open_offer();
    ASSERT_TRUE(shown);
    use_and_confirm(shown);
    // Exactly one request for one confirmation.
    ASSERT_TRUE(pump([&] { return 1u == server_->received("stage_help_req").size(); }));
    ASSERT_TRUE(pump([&] { return message_shown() || confirm_shown(); }));
    EXPECT_EQ(-1, cards().get_equip_index(0)) << "refused: the offer stays";
    EXPECT_EQ(0, starts_);

    // Only the second field differs from the refused answer, 1 instead of 0, and that alone turns
    // the same offer into an accepted one.
    server_->queue_answer("stage_help_req", kolu_test::game_server_answer::enciphered("0|1|30"));
    // Whichever of the two popups reported the refusal would lie over the offer, so both kinds are
    // removed before its button is tapped again.
    popups().remove_item(popup_enums::POPUP_NETWORK_ERROR);
    popups().remove_item(popup_enums::POPUP_COMMON);
    frames(5);
    use_and_confirm(shown);
    ASSERT_TRUE(pump([] { return RENTED == logic::card::card_manager::getInstance().get_equip_index(0); }));
    EXPECT_EQ(1, starts_);
    // Offline the same use would leave 70. Here the balance on the device stays at 100 after the
    // card is worn.
    EXPECT_DOUBLE_EQ(100, user().ruby()) << "the server settles the price";
}

}  // namespace
}  // namespace ui::popups::card_suggest
