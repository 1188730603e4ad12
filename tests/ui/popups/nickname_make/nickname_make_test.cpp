// The first nickname at login: typing rules, the network check, the
// request and every kind of answer against the stand-in server, and the
// hand-back to the login road.
#include "ui/popups/nickname_make/nickname_make.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "logic/lang/lang_enum.h"
#include "nickname_fixture.h"
#include "runtime/app/app.h"
#include "runtime/codec/utf8.h"
#include "support/contrast.h"
#include "support/typed_text.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_look.h"

namespace ui::popups::nickname_make {
namespace {

using kolu_test::game_server_answer;
using logic::game::game_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Adds a log of bus events to the nickname fixture, used to check what the login road is told and
// in which order.
class nickname_make_test : public ui_test::nickname_fixture {
public:
    // The bus events of these names, in order.
    rt::subscription record(const char* in_name) {
        // An event without data is logged by its bare name, one with data as name, space and
        // number, such as "event_set_loading_level 6". Tests keep the returned subscription in a
        // local for as long as they want to listen.
        return logic::game::game_bus::getInstance().add_listener(in_name, [this, in_name](rt::event& in_event) {
            const rt::payload& data = in_event.data["data"];
            bus_log_.push_back(std::string(in_name) + (data.is_null() ? "" : " " + std::to_string(data.as_int())));
        });
    }
    std::vector<std::string> bus_log_;
};

TEST_F(nickname_make_test, the_button_follows_the_field_and_the_entry_takes_twelve_utf16_units_of_any_script) {
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->form()->text_write()->shown()) << "the entry comes once the pop-in has ended";
    EXPECT_FALSE(popup->confirm_button()->enabled()) << "an empty field";
    EXPECT_EQ(nickname_popup::CAPTION_DISABLED, popup->confirm_button()->text_field()->color());
    EXPECT_EQ(text(lang_enum::TXT_NICKNAME_CHANGE), popup->title()->text());

    struct row {
        const char* typed;
        const char* kept;
        bool enabled;
    };
    // The limit counts UTF-16 units, not bytes or characters: twelve Hangul syllables are 36 bytes
    // in UTF-8 and still fit. Eleven letters and a surrogate pair make 11 + 2 = 13, so the pair is
    // refused whole and no half of it stays; ten letters and a pair make exactly 12.
    const row rows[] = {
        {"가", "가", true},
        {"中文名字", "中文名字", true},
        {"구름토끼구름토끼구름토끼", "구름토끼구름토끼구름토끼", true},                  // exactly twelve
        {"구름토끼구름토끼구름토끼더", "구름토끼구름토끼구름토끼", true},                // a 13th is refused
        {"abcdefghijk\xF0\x9F\x98\x80", "abcdefghijk", true},                             // a pair would make 13
        {"abcdefghij\xF0\x9F\x98\x80", "abcdefghij\xF0\x9F\x98\x80", true},               // a pair counts two
    };
    for (const row& r : rows) {
        // Without the reset the text of the row before would use up part of the twelve units.
        popup->form()->reset();
        type(r.typed);
        EXPECT_EQ(r.kept, popup->form()->text()) << r.typed;
        EXPECT_LE(rt::utf8::utf16_length(popup->form()->text()), 12u);
        EXPECT_EQ(r.enabled, popup->confirm_button()->enabled()) << r.typed;
    }
    EXPECT_EQ(nickname_popup::CAPTION_ENABLED, popup->confirm_button()->text_field()->color());
    // Emptied again by the keyboard, it disables the button.
    popup->form()->reset();
    // One letter enables the button, and deleting it has to take that back, so the button follows
    // every edit and not just typed text.
    type("a");
    phone_.app().app().key_down(rt::app::BACKSPACE_KEY_CODE);
    EXPECT_FALSE(popup->confirm_button()->enabled());
}

TEST_F(nickname_make_test, without_a_network_the_player_is_told_nothing_is_sent_and_may_try_again) {
    conf::set_use_server(false);  // a desktop build then answers "no network"
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    type("구름");
    press_confirm();
    ASSERT_TRUE(message_says(lang_enum::TXT_NEED_NETWORK)) << "not a bare error: the name needs the network";
    // The entry has to go while the message is up and come back once it is confirmed, with its
    // text untouched.
    EXPECT_FALSE(popup->form()->text_write()->shown()) << "the message is not covered by the entry";
    confirm_message();
    EXPECT_TRUE(popup->form()->text_write()->shown());
    EXPECT_EQ("구름", popup->form()->text()) << "the text is kept";
    EXPECT_FALSE(popup->is_busy());
    EXPECT_TRUE(popup->visible());
    // Counts requests of any kind, not only the nickname packet, so nothing at all may have
    // reached the server.
    EXPECT_EQ(0u, server_->received_count());
}

TEST_F(nickname_make_test, in_client_mode_a_connected_phone_is_told_instead_of_waiting_for_ever) {
    // A phone build whose device reports Wi-Fi while the game plays offline.
    use_build("local_mobile");
    conf::set_use_server(false);
    // Plays the device's part: it answers the network check with Wi-Fi from inside the dispatch,
    // so the result arrives before the asking call returns. The local keeps the subscription alive
    // to the end of the test.
    auto bridge = logic::game::game_bus::getInstance().add_listener(game_enum::EVENT_NETWORK_STATUS_CHECK, [](rt::event&) {
        logic::game::game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, game_enum::NETWORK_STATUS_WIFI);
    });
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    type("구름");
    press_confirm();
    // Wi-Fi alone must not be enough. With the server switched off no answer would ever come, so
    // the popup has to give the message and stop being busy.
    EXPECT_TRUE(message_says(lang_enum::TXT_NEED_NETWORK));
    confirm_message();
    EXPECT_FALSE(popup->is_busy());
    EXPECT_EQ(0u, server_->received_count());
}

TEST_F(nickname_make_test, repeated_taps_send_one_name_and_the_accepted_name_hands_the_road_back_once) {
    // A single answer is queued, as a single request is expected from the two presses and the
    // stray network result below.
    server_->queue_answer(PACKET, game_server_answer::enciphered("0|1|구름토끼"));
    auto resume = record(game_enum::EVENT_LOADING_GAUGE_RESUME);
    auto level = record(game_enum::EVENT_SET_LOADING_LEVEL);
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    type("구름토끼");
    press_confirm();
    press_confirm();
    // Another screen's network check is not this popup's to act on.
    logic::game::game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_RESULT, game_enum::NETWORK_STATUS_WIFI);
    ASSERT_TRUE(pump([&] { return logic::user::user_data::getInstance().name() == "구름토끼"; }));
    ASSERT_TRUE(message_says(lang_enum::TXT_NICKNAME_MAKE_OK));
    const auto sent = server_->received(PACKET);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("u1", sent[0].field("uid"));
    EXPECT_EQ("구름토끼", sent[0].field("nickname"));
    // No login has run in this test, so the database index is still -1. The login test further
    // down gets 7 here.
    EXPECT_EQ("-1", sent[0].field("db_idx"));
    EXPECT_TRUE(bus_log_.empty()) << "the road waits until the player has read the message";
    EXPECT_FALSE(popup->form()->text_write()->shown());

    // Fetched before the tap, so the entry can still be asked about while its popup is closing.
    auto entry = popup->form()->text_write();
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
    // Ten frames stop while the popup is on its way out, the moment at which an entry brought back
    // by the closed message would show. Forty more finish the closing.
    frames(10);
    // Compares the whole log, so the order counts and a second resume or level event would fail
    // too.
    EXPECT_EQ((std::vector<std::string>{"event_loading_gauge_resume", "event_set_loading_level 6"}), bus_log_);
    EXPECT_FALSE(entry->shown()) << "the entry does not return over the closing popup";
    frames(40);
    EXPECT_EQ(nullptr, nickname_popup()) << "gone once hidden";
}

TEST_F(nickname_make_test, refusals_keep_the_popup_and_the_text_and_let_the_player_send_again) {
    struct row {
        const char* answer;
        std::int32_t message;
    };
    // Covers a refusal with its own message, a code of 0, an answer cut off after the first field
    // and a code that is no number. The last three end in the general error.
    const row rows[] = {
        {"0|2|kolu", lang_enum::TXT_NICKNAME_CHANGE_FAIL},  // the name is taken
        {"0|0|kolu", lang_enum::TXT_ERROR},
        {"0", lang_enum::TXT_ERROR},
        {"0|x|kolu", lang_enum::TXT_ERROR},
    };
    // All answers are queued up front and used up one per request, in row order; the accepting one
    // comes fifth, after the loop.
    for (const row& r : rows) server_->queue_answer(PACKET, game_server_answer::enciphered(r.answer));
    server_->queue_answer(PACKET, game_server_answer::enciphered("0|1|server_name"));
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    type("구름");
    std::size_t sent = 0;
    for (const row& r : rows) {
        press_confirm();
        // Waits for this row's own request, the third row for a total of 3, so that the message
        // checked next belongs to this answer.
        ASSERT_TRUE(pump([&] { return server_->received(PACKET).size() == sent + 1; })) << r.answer;
        ++sent;
        EXPECT_TRUE(message_says(r.message)) << r.answer;
        // The message has to be gone before the next press, or message_says() would find the old
        // one and not wait for the new.
        confirm_message();
        EXPECT_TRUE(popup->visible()) << r.answer;
        EXPECT_EQ("구름", popup->form()->text()) << r.answer;
    }
    // Any other code takes the server's name, whatever was typed.
    press_confirm();
    ASSERT_TRUE(pump([] { return logic::user::user_data::getInstance().name() == "server_name"; }));
    EXPECT_TRUE(message_says(lang_enum::TXT_NICKNAME_MAKE_OK));
}

TEST_F(nickname_make_test, a_login_answered_with_the_name_undefined_stops_the_gauge_and_asks_for_a_name) {
    // The 7 is the database index that the name request must carry later, and "undefined" in the
    // name's place means that the player has none yet.
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|undefined"));
    auto pause = record(game_enum::EVENT_LOADING_GAUGE_PAUSE);
    auto level = record(game_enum::EVENT_SET_LOADING_LEVEL);
    // Starts the login itself, so the popup must come from the session's own handling of the
    // answer and not from open().
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    // Levels 4 and 5 are still reported, then the gauge is paused. Any further level in the log
    // would mean that the start-up went on without a name.
    EXPECT_EQ((std::vector<std::string>{"event_set_loading_level 4", "event_set_loading_level 5",
                                        "event_loading_gauge_pause"}),
              bus_log_)
        << "nothing of the start-up runs meanwhile";
    ASSERT_TRUE(until_shown<ui::popups::nickname_make::nickname_popup>([this] { return nickname_popup(); }));
    // The change popup shares the base class, so the cast is needed to tell that the first-name
    // kind was opened.
    EXPECT_TRUE(std::dynamic_pointer_cast<nickname_make>(nickname_popup()));
    // Closing this popup from outside would leave the start-up paused with nothing to resume it.
    tap_outside();
    frames(40);
    EXPECT_TRUE(nickname_popup() && nickname_popup()->visible()) << "the road waits in it";

    // The name it sends now carries the database index of the login.
    server_->queue_answer(PACKET, game_server_answer::enciphered("0|1|구름"));
    type("구름");
    press_confirm();
    ASSERT_TRUE(message_says(lang_enum::TXT_NICKNAME_MAKE_OK));
    EXPECT_EQ("7", server_->received(PACKET).at(0).field("db_idx"));
}

// As at a first start: the nickname popup with the message that answers it
// above. The message covers the popup from side to side, and the popup's
// confirm is one of the game's raised buttons, coloured like the message's.
TEST_F(nickname_make_test, the_answering_message_covers_the_popup_and_shares_its_button_look) {
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    type("구름토끼");
    frames(2);
    ASSERT_TRUE(popup->confirm_button()->enabled());
    const rt::display_object& stage = phone_.app().stage();
    const rt::rect confirm = popup->confirm_button()->bounds_in(&stage);
    // Read now, because the message will cover this button later. The point lies a tenth in from
    // the left and four tenths down: a button 200 by 50 at (100, 300) is read at (120, 320). The
    // message's button is read at the same relative point, so the same part of the shading is
    // compared.
    const kolu_test::rgb confirm_face =
        kolu_test::pixel_rgb(phone_.app().screenshot(), confirm.x + confirm.width * 0.1, confirm.y + confirm.height * 0.4);
    EXPECT_EQ(common::common_popup_look::LABEL_COLOR, popup->confirm_button()->text_field()->color());

    // Brings up the message directly, without a request, since only its size and look matter here.
    logic::Session::getInstance().show_error_popup(text(lang_enum::TXT_NICKNAME_MAKE_OK));
    ASSERT_TRUE(message_shown());
    const rt::rect panel = popup->frame()->bounds_in(&stage);
    const rt::rect message = message_popup()->group()->bounds_in(&stage);
    // Both rectangles are in stage coordinates, so their edges can be compared although the two
    // popups have different parents.
    EXPECT_LE(message.x, panel.x) << "the popup sticks out on the left";
    EXPECT_GE(message.x + message.width, panel.x + panel.width) << "the popup sticks out on the right";

    const rt::bitmap shot = phone_.app().screenshot();
    const rt::rect ok = message_popup()->button_of(common::common_popup::BTN_CONFIRM)->bounds_in(&stage);
    const kolu_test::rgb ok_face = kolu_test::pixel_rgb(shot, ok.x + ok.width * 0.1, ok.y + ok.height * 0.4);
    // A tolerance of 40 per colour channel allows for small differences in shading but not for a
    // button of another colour.
    EXPECT_NEAR(confirm_face.r, ok_face.r, 40);
    EXPECT_NEAR(confirm_face.g, ok_face.g, 40);
    EXPECT_NEAR(confirm_face.b, ok_face.b, 40);
    const std::filesystem::path shots = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(rt::app::save_picture(shot, (shots / "nickname_make_answered.png").string()));
}

TEST_F(nickname_make_test, a_name_typed_in_korean_shows_on_top_of_the_popup) {
    auto popup = open(popup_enums::POPUP_NICKNAME_MAKE);
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->form()->text_write(), "구름토끼", "the new name");
    // The typing check is about what is seen; this adds that the typed text also reached the form,
    // which enables the button.
    EXPECT_TRUE(popup->confirm_button()->enabled());
    const std::filesystem::path shots = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(rt::app::save_picture(phone_.app().app().capture_stage(), (shots / "nickname_make.png").string()));
}

}  // namespace
}  // namespace ui::popups::nickname_make
