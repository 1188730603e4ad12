// The level strip (27), the level detail (30) and the level notice (49) on
// the built art, offline and against the stand-in game server: the cards'
// states and what a tap on each does, the flip, the centring, the detail's
// conditions and summed price, and a purchase that charges once and opens
// the level once, with its notice.
#include "ui/popups/survival_level/survival_level.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/network/http_connect.h"
#include "logic/shop/shop_enum.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/user/save_data.h"
#include "runtime/io/file_roots.h"
#include "support/child_test.h"
#include "support/readable_text.h"
#include "survival_popups_fixture.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_level_detail/survival_level_detail.h"
#include "ui/popups/survival_new_level/survival_new_level.h"

namespace ui::popups::survival_level {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using detail_popup = ui::popups::survival_level_detail::survival_level_detail;
using notice_popup = ui::popups::survival_new_level::survival_new_level;
// The test that kills a purchase hands its storage directory to a child process through this
// variable. In an ordinary run it is unset and SetUp keeps the temporary stores of the base
// fixture.
constexpr const char* CHILD_STORAGE = "KOLU_LEVEL_DETAIL_KILL_STORAGE";
// Must spell suite and test name exactly as they are declared below, so a rename there has to be
// repeated here. GoogleTest skips names with the DISABLED_ prefix in a normal run, which keeps the
// killing test out of it.
constexpr const char* CHILD_TEST = "survival_level_test.DISABLED_child_is_killed_as_the_detail_charges";

// Shared helpers for every test of this suite. Each popup is looked up afresh on its layer, so
// strip(), detail() and notice() give null once the popup has left it; a test that must watch a
// popup after its removal keeps the returned pointer itself.
class survival_level_test : public ui_test::survival_popups_fixture {
public:
    using survival_popups_fixture::survival_popups_fixture;
    // The base fixture has already loaded the stores from its own directory when the child
    // switches to the one it was given, so restart() has to follow the switch for the parent's
    // data to be read.
    void SetUp() override {
        survival_popups_fixture::SetUp();
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            restart();
        }
    }
    // What the next start finds: the player's objects gone, the stores read again.
    static void restart() {
        // Pending writes have to reach the disk first, or the loads below would read files older
        // than the state the test has just made.
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::survival::save_data::getInstance().load();
    }
    // The popups go before the base fixture takes down what they stand on. POPUP_COMMON is in the
    // list for the ruby shortage message that one of the tests brings up.
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_SURVIVAL_LEVEL, popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL,
                              popup_enums::POPUP_SURVIVAL_NEW_LEVEL, popup_enums::POPUP_COMMON})
            popups().remove_item(kind);
        survival_popups_fixture::TearDown();
    }

    // The strip and the detail share LAYER_POPUP and are told apart by type alone, while the
    // notice stands on LAYER_POPUP_TOP.
    std::shared_ptr<survival_level> strip() { return on_layer<survival_level>(layer_enum::LAYER_POPUP); }
    std::shared_ptr<detail_popup> detail() { return on_layer<detail_popup>(layer_enum::LAYER_POPUP); }
    std::shared_ptr<notice_popup> notice() { return on_layer<notice_popup>(layer_enum::LAYER_POPUP_TOP); }
    // A function that returns a value cannot use the fatal ASSERT macros, so a failed opening is
    // only recorded here and null may come back. Callers that go on to use the popup check the
    // pointer first.
    std::shared_ptr<survival_level> open_strip() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_LEVEL));
        EXPECT_TRUE(until_shown<survival_level>([this] { return strip(); }));
        frames(5);
        return strip();
    }
    // Needs the strip on its layer, since strip() is dereferenced without a check. Levels count
    // from 1.
    std::shared_ptr<item> card(std::uint32_t in_level) { return strip()->cards()->card_of(in_level); }
    void tap_card(std::uint32_t in_level) {
        tap_on(*card(in_level)->card_button());
        frames(2);
    }
    // Being on the layer is not enough: a detail that has been closed can still be found there
    // while it is no longer visible.
    bool detail_shown() {
        return until_shown<detail_popup>([this] { return detail(); }) && detail()->visible();
    }
    // Opens the detail directly, without the strip, by passing the level as a 64-bit integer
    // payload. The price and conditions therefore depend only on the level state the test has set
    // beforehand.
    std::shared_ptr<detail_popup> open_detail(std::uint32_t in_level) {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL, rt::payload(std::int64_t{in_level})));
        EXPECT_TRUE(detail_shown());
        frames(5);
        return detail();
    }
    bool notice_shown() { return until_shown<notice_popup>([this] { return notice(); }); }
    // Builds the expected notice text from the number and the name in the level table. A level
    // without a row gets an empty name instead of a null access.
    static std::string filled(std::int32_t in_text, std::uint32_t in_level) {
        const auto* row = logic::survival::local_data::getInstance().get_data_using_level(in_level);
        return logic::lang::lang_format::fill(text(in_text), {std::to_string(in_level), row ? row->name() : ""});
    }
};

// A new player's strip on the README's phone: the first level chosen, the
// others locked; every card's level and name read on its face.
class survival_level_small_phone_test : public survival_level_test {
public:
    survival_level_small_phone_test() : survival_level_test(384, 683) {}
};

// With level 1 both chosen and the highest one open, card 2 is the first locked card. The
// assertion on it makes sure that the readability check really covers the locked look.
TEST_F(survival_level_small_phone_test, a_new_players_locked_cards_read_on_their_faces) {
    levels().load_level_info(1, 1);
    auto shown = open_strip();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(card(2)->is_locked());
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_level_strip_384.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [this] { return phone_.app().screenshot(); },
                                     "a new player's level strip");
}

TEST_F(survival_level_test, the_cards_show_locked_open_and_chosen_and_a_tap_on_an_open_card_chooses_it_offline) {
    // The first number is the chosen level, the second the highest open one. With 3 and 5, card 3
    // is chosen, cards 1, 2, 4 and 5 are normal and cards 6 to 8 are locked.
    levels().load_level_info(3, 5);
    auto shown = open_strip();
    ASSERT_TRUE(shown);
    // The holders are fewer than the items, so a card's data lives in item_vec and does not depend
    // on having a holder of its own.
    EXPECT_EQ(list::HOLDER_COUNT, shown->cards()->item_sprite_vec().size()) << "five holders for eight cards";
    EXPECT_EQ(8u, shown->cards()->item_vec().size());
    for (std::uint32_t level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        // The chosen level is tested first because level 3 is also an open one and would otherwise
        // be expected as normal.
        const auto expected = 3 == level ? item::state::chosen : level > 5 ? item::state::locked : item::state::normal;
        EXPECT_EQ(expected, card(level)->current_state());
        EXPECT_EQ(level > 5, card(level)->is_locked());
        EXPECT_EQ(3 == level, card(level)->marker()->visible());
        EXPECT_EQ(3 == level ? item::COLOR_SELECT : level > 5 ? item::COLOR_LOCK : item::COLOR_NORMAL,
                  card(level)->level_text()->color());
        EXPECT_EQ(text(lang_enum::TXT_LEVEL) + " " + std::to_string(level), card(level)->level_text()->text());
    }
    // The list must name the very same object as its selection, not just an item with the same
    // level.
    EXPECT_EQ(card(3).get(), shown->cards()->select_item());
    frames(10);
    EXPECT_EQ(logic::survival::survival_manager::get_icon_filename(2), card(2)->front()->picture().shown_file());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_level_strip.png");
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [this] { return phone_.app().screenshot(); },
                                     "the level strip");

    // Level 4 is open but not chosen, the one case in which a tap changes the level instead of
    // opening the detail.
    tap_card(4);
    EXPECT_EQ(4u, levels().current_level()) << "chosen at once offline";
    EXPECT_EQ(item::state::chosen, card(4)->current_state());
    EXPECT_EQ(item::state::normal, card(3)->current_state());
    // An absence proves something only after a wait, so 40 frames pass in which a late notice or
    // detail could still appear.
    frames(40);
    EXPECT_FALSE(notice()) << "no notice for an offline choice";
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL));
}

// Nothing is loaded here, so the player starts with level 1 chosen and the other seven locked.
// Both kinds of card lead to the detail, but only a locked one offers a purchase there.
TEST_F(survival_level_test, a_locked_or_the_chosen_card_opens_its_detail_and_hiding_the_strip_removes_the_detail) {
    auto shown = open_strip();
    EXPECT_EQ(item::state::chosen, card(1)->current_state());
    for (std::uint32_t level = 2; level <= 8; ++level) EXPECT_TRUE(card(level)->is_locked()) << level;

    tap_card(1);
    ASSERT_TRUE(detail_shown());
    // The pointer is kept so that visible() can still be read after the close, even if the detail
    // has left its layer by then.
    auto first = detail();
    EXPECT_EQ(1u, first->level());
    // Level 1 is never bought: a description stands in place of the conditions, and the purchase
    // button stays hidden.
    EXPECT_TRUE(first->lv1_desc()->visible());
    EXPECT_FALSE(first->conditions()->visible());
    EXPECT_FALSE(first->enter()->visible());
    for (const auto& field : first->effects()) EXPECT_EQ("", field->text()) << "level 1 has no effect";
    tap_on(*first->close_button());
    ASSERT_TRUE(frames_until([&] { return !first->visible(); }));

    tap_card(4);
    ASSERT_TRUE(detail_shown());
    EXPECT_EQ(4u, detail()->level());
    EXPECT_TRUE(detail()->enter()->visible());
    // The tap only shows what level 4 would take; the chosen level must still be 1.
    EXPECT_EQ(1u, levels().current_level()) << "a locked card is not chosen";

    // The detail was opened from the strip and has to leave with it. The detail is gone from the
    // layer afterwards, whereas the strip itself stays there hidden.
    popups().hide(popup_enums::POPUP_SURVIVAL_LEVEL);
    ASSERT_TRUE(frames_until([this] { return !detail(); }));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL));
    frames(40);
    EXPECT_TRUE(strip()) << "the strip is kept";
    EXPECT_FALSE(strip()->visible());
}

TEST_F(survival_level_test, the_info_button_turns_a_card_to_its_effects_and_a_refresh_keeps_the_side) {
    levels().load_level_info(1, 3);
    open_strip();
    // The same item is held through the whole test, so the later checks show that a refresh
    // updates this card in place.
    auto third = card(3);
    tap_on(*third->info_button());
    frames(20);
    EXPECT_FALSE(third->is_front());
    EXPECT_FALSE(third->front()->visible());
    EXPECT_TRUE(third->back()->visible());
    // The turn works on the horizontal scale, so a value of exactly 1 after 20 frames means that
    // the back has opened to its full width.
    EXPECT_DOUBLE_EQ(1, third->back()->scale_x()) << "unfolded";
    const auto lines = logic::survival::survival_manager::make_effect_str_vec(
        logic::survival::local_data::getInstance().get_data_using_level(3));
    ASSERT_EQ(2u, lines.size());
    // The back is a single text field, so the two effect lines of level 3 are expected joined by
    // one newline.
    EXPECT_EQ(lines[0] + "\n" + lines[1], third->back()->text()->text());

    // Changing the level from outside makes the strip refresh its cards while card 3 is showing
    // its back. The state must follow without turning the card to its front again.
    levels().set_current_level(3);
    frames(2);
    EXPECT_EQ(item::state::chosen, third->current_state());
    EXPECT_FALSE(third->is_front()) << "the state changes, the side stays";
    EXPECT_TRUE(third->back()->visible());
    tap_on(*third->info_button());
    frames(20);
    EXPECT_TRUE(third->front()->visible());
    EXPECT_FALSE(third->back()->visible());
}

TEST_F(survival_level_test, the_chosen_card_is_centred_unless_the_strip_ends_first) {
    levels().load_level_info(4, 8);
    auto shown = open_strip();
    // Level 4 has three cards to its left, hence three pitches, and half of what 768 leaves beside
    // one card puts it in the middle.
    EXPECT_NEAR(-list::PITCH * 3 + (768 - list::PITCH) / 2, shown->cards()->offset(), 1);
    const rt::rect box = card(4)->card_button()->bounds_in(&phone_.app().stage());
    // The same centring measured on the stage itself; the tolerance of 12 is in layout units and
    // is scaled by the phone's ratio.
    EXPECT_NEAR(phone_.app().stage().width() / 2, box.x + box.width / 2, phone_.app().ratio() * 12);

    // The strip is hidden and shown again because the position under test is the one it takes when
    // it opens.
    levels().set_current_level(8);
    popups().hide(popup_enums::POPUP_SURVIVAL_LEVEL);
    frames(40);
    ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_LEVEL));
    ASSERT_TRUE(until_shown<survival_level>([this] { return strip(); }));
    // The furthest scroll: eight pitches less the visible width, so that the last card ends at the
    // strip's edge.
    const double end = -(list::PITCH * 8 - survival_level::LIST_WIDTH);
    EXPECT_NEAR(end, shown->cards()->offset(), list::PITCH) << "stopped at the strip's end";
    // Centring card 8 would take seven pitches to the left, further than the strip reaches. The
    // offset has to stay greater, that is less negative, than that.
    EXPECT_GT(shown->cards()->offset(), -list::PITCH * 7 + (768 - list::PITCH) / 2) << "not centred past the end";
    const rt::rect last = card(8)->card_button()->bounds_in(&phone_.app().stage());
    EXPECT_LE(last.x + last.width, phone_.app().stage().width()) << "the last card stands whole on the screen";
}

TEST_F(survival_level_test, online_a_choice_waits_for_the_servers_ok_and_the_notice_says_it_changed) {
    log_in();
    levels().load_level_info(1, 3);
    auto record = players_.survival().of("u1");
    record.enable_level = 3;
    players_.survival().set_record("u1", record);
    open_strip();
    tap_card(2);
    // The mark moves before any answer has come, while current_level() changes only with the
    // server's ok, which the next line waits for.
    EXPECT_EQ(item::state::chosen, card(2)->current_state()) << "marked at the tap";
    ASSERT_TRUE(pump([] { return 2u == levels().current_level(); }));
    ASSERT_TRUE(notice_shown());
    // The same popup serves both messages; is_open() is false for a changed level and true for a
    // bought one.
    EXPECT_FALSE(notice()->is_open());
    EXPECT_EQ(filled(lang_enum::TXT_SURVIVAL_CHANGE_LV, 2), notice()->desc()->text());
    EXPECT_EQ(1u, server_->received("survival_set_level_req").size());
    EXPECT_EQ(2, players_.survival().of("u1").current_level);
}

TEST_F(survival_level_test, a_refused_choice_puts_the_mark_back_on_the_level_still_chosen) {
    log_in();
    levels().load_level_info(1, 3);
    // The refusal is queued before the tap so that it is ready when the request for level 3
    // arrives.
    server_->queue_answer("survival_set_level_req", kolu_test::game_server_answer::enciphered("0|fail"));
    open_strip();
    tap_card(3);
    // Waiting for the request first proves that the choice was sent, so the mark's return to card
    // 1 is the work of the refusal and not of a tap that did nothing.
    ASSERT_TRUE(pump([this] { return !server_->received("survival_set_level_req").empty(); }));
    ASSERT_TRUE(pump([this] { return item::state::chosen == card(1)->current_state(); }));
    EXPECT_EQ(item::state::normal, card(3)->current_state());
    EXPECT_EQ(1u, levels().current_level());
    // A refused choice must stay silent, so time is given for a notice to turn up before its
    // absence is checked.
    frames(40);
    EXPECT_FALSE(notice());
}

// The setup leaves one condition met and two unmet: levels are open up to 2 while level 4 is asked
// for, stage 80 is cleared as asked, and 40,000 falls short of the 300,000 points.
TEST_F(survival_level_test, the_detail_lists_the_conditions_with_their_marks_and_the_summed_price) {
    levels().load_level_info(2, 2);
    clear_stage(80);
    logic::survival::survival_my_info::getInstance().load(40000);
    auto shown = open_detail(5);
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(lang_enum::TXT_LEVEL) + " 5", shown->level_text()->text());
    EXPECT_EQ(logic::survival::local_data::getInstance().get_data_using_level(5)->name(), shown->name_text()->text());
    EXPECT_FALSE(shown->lv1_desc()->visible());
    const auto& rows = shown->conditions()->rows();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_OPEN_PREV_LV), {"4"}), rows[0]->text()->text());
    EXPECT_FALSE(rows[0]->is_met()) << "level 4 is not open";
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_CLEAR_STAGE), {"80"}), rows[1]->text()->text());
    EXPECT_TRUE(rows[1]->is_met());
    EXPECT_EQ(survival_level_detail::condition_abstract::COLOR_MET, rows[1]->text()->color());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SURVIVAL_GET_SCORE), {"300,000"}), rows[2]->text()->text());
    EXPECT_EQ(survival_level_detail::condition_abstract::COLOR_UNMET, rows[2]->text()->color());
    EXPECT_EQ(ui::gpu::check_gpu::TYPE_FAIL, rows[2]->check()->type());
    ASSERT_TRUE(shown->enter()->visible());
    // The price covers every level still closed up to the one shown, not just that one. With 2
    // open, levels 3, 4 and 5 add up to 450.
    EXPECT_EQ("x450", shown->enter()->price_text()->text()) << "levels 3, 4 and 5";
    const auto lines = logic::survival::survival_manager::make_effect_str_vec(
        logic::survival::local_data::getInstance().get_data_using_level(5));
    // Stops the test before the loop if the table no longer gives four lines; the loop then
    // matches each line with the field of the same index.
    ASSERT_EQ(4u, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], shown->effects()[i]->text());
    // A smaller y is higher on the screen, so the second line stands above the first.
    EXPECT_LT(shown->effects()[1]->y(), shown->effects()[0]->y()) << "the lines grow upward";
    frames(10);
    EXPECT_EQ(logic::survival::survival_manager::get_filename(5), shown->picture().shown_file());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_level_detail.png");

    // The detail is closed and opened again so that it is filled from the new state, in which
    // level 5 is already open. The previous-level condition is then met and the purchase button
    // disappears.
    popups().hide(popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL);
    frames(40);
    levels().load_level_info(2, 5);
    open_detail(5);
    EXPECT_FALSE(detail()->enter()->visible()) << "an open level has nothing to buy";
    EXPECT_TRUE(detail()->conditions()->rows()[0]->is_met());
}

// From level 1, levels 2, 3 and 4 cost 450 together, and the sale's 50 halves that to 225.
TEST_F(survival_level_test, a_sale_shows_both_sums_and_charges_the_sale_sum) {
    logic::event::event_manager::getInstance().push(std::make_shared<const logic::event::event_data>(
        logic::shop::to_number(logic::shop::shop_enum::TYPE_SURVIVAL_LV_ALL), logic::shop::shop_enum::PROMOTION_TYPE_SALE,
        50, 0, 60));
    // 230 rubies lie between the two sums: the full 450 could not be paid, so the purchase goes
    // through only if 225 is charged, leaving 5.
    user().set_ruby(230);
    auto shown = open_detail(4);
    EXPECT_EQ("x450->225", shown->enter()->price_text()->text());
    tap_on(*shown->enter()->button());
    frames(2);
    EXPECT_EQ(5, user().ruby());
    EXPECT_EQ(4u, levels().enable_level());
}

TEST_F(survival_level_test, offline_a_purchase_charges_once_opens_the_level_and_announces_it) {
    user().set_ruby(500);
    auto shown = open_detail(3);
    // Levels 2 and 3 together, since a new player has only level 1.
    ASSERT_EQ("x300", shown->enter()->price_text()->text());
    // Two taps without a frame between them, as a quick double tap gives. One purchase of 300 out
    // of 500 has to leave 200.
    tap_on(*shown->enter()->button());
    tap_on(*shown->enter()->button());
    frames(2);
    EXPECT_EQ(200, user().ruby()) << "charged once";
    EXPECT_EQ(3u, levels().enable_level());
    // Buying a level also chooses it, not only opens it.
    EXPECT_EQ(3u, levels().current_level());
    ASSERT_TRUE(notice_shown());
    EXPECT_TRUE(notice()->is_open());
    EXPECT_EQ(logic::survival::local_data::getInstance().get_data_using_level(3)->name(), notice()->title()->text());
    EXPECT_EQ(filled(lang_enum::TXT_SURVIVAL_OPEN_LV, 3), notice()->desc()->text());
    EXPECT_TRUE(frames_until([this] { return !detail()->visible(); })) << "the purchase closes the detail";
    frames(10);
    EXPECT_EQ(logic::survival::survival_manager::get_icon_filename(3), notice()->icon().shown_file());
    EXPECT_DOUBLE_EQ(notice_popup::ICON_SIZE, notice()->icon().image()->width());
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_new_level.png");
    tap_on(*notice()->close_button());
    // Unlike the strip, which stays on its layer hidden, the notice must leave the layer
    // altogether.
    ASSERT_TRUE(frames_until([this] { return !notice(); })) << "the notice goes once closed";
}

// Run by the test below in a process of its own: the purchase is killed as
// the rubies are taken.
TEST_F(survival_level_test, DISABLED_child_is_killed_as_the_detail_charges) {
    // Without the variable the test ends here. Run directly, it would otherwise go on to kill the
    // whole test process.
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_ruby(400);
    // The 400 rubies must be on disk before the purchase starts, as they are the balance the
    // parent expects to find.
    rt::local_store::wait_for_writes();
    // Listening starts only after the balance is set, so the ruby change that triggers the kill is
    // the purchase's own.
    auto killer = user().listen(logic::user::user_data::EVENT_REFRESH_RUBY, [](const rt::payload&) {
        // Everything the purchase has handed to the store so far is forced to disk before the
        // kill, so a charge stored apart from its level would be visible to the parent.
        rt::local_store::wait_for_writes();
        ::kill(::getpid(), SIGKILL);
    });
    auto shown = open_detail(2);
    tap_on(*shown->enter()->button());
    frames(2);
    // Reached only if no kill happened. The child then ends without the signal, which fails the
    // parent's check of the status too.
    ADD_FAILURE() << "the purchase ran to its end";
}

TEST_F(survival_level_test, a_kill_in_the_middle_of_a_purchase_from_the_detail_neither_charges_nor_opens) {
    // The child works in this test's own storage directory, so whatever it wrote before dying is
    // what restart() loads here.
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    // The status is in the form waitpid gives. Only death by SIGKILL counts; a normal exit would
    // mean that the purchase was never interrupted.
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    restart();
    EXPECT_EQ(400, user().ruby());
    EXPECT_EQ(1u, levels().enable_level());
    // The interrupted purchase must not block a new one: level 2 costs 150, so 400 goes down to
    // 250.
    auto shown = open_detail(2);
    tap_on(*shown->enter()->button());
    frames(2);
    EXPECT_EQ(250, user().ruby()) << "bought once after the restart";
    EXPECT_EQ(2u, levels().enable_level());
    // A second restart shows that the charge and the level are both on disk and not only in
    // memory.
    restart();
    EXPECT_EQ(250, user().ruby());
    EXPECT_EQ(2u, levels().enable_level());
}

TEST_F(survival_level_test, too_few_rubies_bring_the_shortage_message_and_leave_the_detail_usable) {
    // Level 2 costs 150, so 100 rubies cannot pay for it.
    user().set_ruby(100);
    auto shown = open_detail(2);
    tap_on(*shown->enter()->button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_RUBY), message_popup()->message()->text());
    EXPECT_EQ(100, user().ruby());
    EXPECT_EQ(1u, levels().enable_level());
    // The failed attempt must release the busy state, or the button would stay dead after the
    // message.
    EXPECT_FALSE(shown->is_busy());
    EXPECT_TRUE(shown->visible());
}

TEST_F(survival_level_test, online_the_server_charges_once_for_a_double_tap_and_a_resend_and_a_refusal_frees_the_button) {
    log_in();
    user().set_ruby(500);
    auto shown = open_detail(2);
    // The first answer is lost: the request goes again, the server books it once.
    server_->set_handler([this, cut = false](const kolu_test::game_server_request& in_request) mutable
                         -> std::optional<kolu_test::game_server_answer> {
        std::optional<std::string> answer = players_.answer(in_request);
        if (!answer) return std::nullopt;
        if ("survival_buy_level_req" == in_request.packet && !cut) {
            cut = true;
            return kolu_test::game_server_answer::held(*answer);
        }
        return kolu_test::game_server_answer::enciphered(*answer);
    });
    tap_on(*shown->enter()->button());
    tap_on(*shown->enter()->button());
    ASSERT_TRUE(pump([this] { return !server_->received("survival_buy_level_req").empty(); }));
    // The detail stays busy for as long as the answer is missing, which is what keeps a second tap
    // from buying again.
    EXPECT_TRUE(shown->is_busy());
    // The loop's own clock: the app's frames would wait for the held answer.
    rt::loop::current().step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
    // The step before this one passes the connection check and this one the resend delay, each by
    // one millisecond, after which the request goes out a second time.
    rt::loop::current().step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
    ASSERT_TRUE(pump([this] { return 2 == server_->received("survival_buy_level_req").size(); }));
    // The late first answer is let through after the resend, so the client may see two answers for
    // one purchase and still has to open the level once.
    server_->release_held();
    ASSERT_TRUE(pump([] { return 2u == levels().enable_level(); }));
    EXPECT_EQ(1, players_.survival().purchases()) << "charged once";
    // The server's own balance after one charge of 150 from 500, kept as text in its record. The
    // client's balance follows separately and is waited for below.
    EXPECT_EQ("350", runner().progress.ruby);
    ASSERT_TRUE(pump([] { return 350 == user().ruby(); }));
    ASSERT_TRUE(notice_shown());
    EXPECT_TRUE(notice()->is_open());
    EXPECT_TRUE(frames_until([this] { return !detail()->visible(); }));

    // The first notice is taken away before the second purchase, so that nothing stands over the
    // detail when its button is tapped.
    popups().hide(popup_enums::POPUP_SURVIVAL_NEW_LEVEL);
    frames(40);
    server_->queue_answer("survival_buy_level_req", kolu_test::game_server_answer::enciphered("0|fail"));
    auto again = open_detail(3);
    tap_on(*again->enter()->button());
    ASSERT_TRUE(pump([&] { return !again->is_busy(); })) << "the refusal gives the button back";
    EXPECT_EQ(2u, levels().enable_level());
    EXPECT_TRUE(again->visible());
}

TEST_F(survival_level_test, the_notice_refuses_an_opened_level_1_and_a_level_without_a_row) {
    // Level 1 is open from the start and so cannot be announced as opened, and 12 lies beyond the
    // eight levels of the table.
    for (std::uint32_t level : {1u, 12u}) {
        SCOPED_TRACE(level);
        popups().show(popup_enums::POPUP_SURVIVAL_NEW_LEVEL,
                      rt::payload(rt::payload_record{{"level", level}, {"is_open", true}}));
        frames(60);
        // Either outcome will do: a notice that never reached the layer, or one that is there but
        // not visible.
        EXPECT_FALSE(notice() && notice()->visible());
    }
    levels().show_set_level_popup(1, false);
    ASSERT_TRUE(notice_shown()) << "a change back to level 1 shows";
    EXPECT_EQ(filled(lang_enum::TXT_SURVIVAL_CHANGE_LV, 1), notice()->desc()->text());
}

}  // namespace
}  // namespace ui::popups::survival_level
