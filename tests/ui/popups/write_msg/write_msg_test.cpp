// The write-message popup (77) on the built art, which nothing in the game
// opens: the platform's entry stays hidden while the popup moves in, takes
// at most 24 characters, and a confirm sends the text (an empty one too)
// to the game server once; the popup then goes with its entry.
#include "ui/popups/write_msg/write_msg.h"

#include <gtest/gtest.h>

#include "../register/register_art_fixture.h"
#include "logic/Session.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "support/typed_text.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_reward/season_popups.h"

namespace ui::popups::write_msg {
namespace {

using common_lib::layer::layer_enum;
using kolu_test::game_server_answer;
using ui::popup::gpu::popup_enums;

// Runs the popup against the fixture's game server. Tests wait on conditions through frames_until
// for what is drawn and pump for what the server must answer or receive.
class write_msg_test : public ui_test::register_art_fixture {
public:
    void SetUp() override {
        register_art_fixture::SetUp();
        survival_reward::season_popups::install();
        art_.unpack(root_, {"images/popups/coupon/coupon.xml", "images/popups/coupon/coupon.png"});
        art_.register_atlas("common");
    }
    void TearDown() override {
        // The popup is removed while the base fixture is still up, so this has to come before its
        // TearDown.
        popups().remove_item(popup_enums::POPUP_WRITE_MSG);
        register_art_fixture::TearDown();
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    // Null while no such popup is on the top layer, so the waits below test the pointer before
    // using it, and its turning null again shows that the popup has gone.
    std::shared_ptr<write_msg> on_top() { return on_layer<write_msg>(layer_enum::LAYER_POPUP_TOP); }
    ui_test::built_art art_;
};

TEST_F(write_msg_test, the_entry_shows_once_the_popup_stands_and_refuses_a_25th_character) {
    popups().show(popup_enums::POPUP_WRITE_MSG);
    // A non-zero tween state means the popup is still moving. Waiting for that moment, not just
    // for the popup to be visible, is what lets the next checks see the entry hidden.
    ASSERT_TRUE(frames_until([this] { return on_top() && on_top()->visible() && 0 != on_top()->tween_state(); }));
    ASSERT_NE(nullptr, on_top()->field());
    EXPECT_FALSE(on_top()->field()->visible()) << "hidden while the popup moves in";
    ASSERT_TRUE(frames_until([this] { return 0 == on_top()->tween_state(); }));
    frames(2);
    auto field = on_top()->field();
    EXPECT_TRUE(field->visible());
    EXPECT_EQ("", field->text());
    field->focus();
    // Thirty characters arrive in one call and 24 remain: an overlong input is cut to the limit,
    // not refused as a whole.
    field->input_text(std::string(30, 'a'));
    EXPECT_EQ(std::string(write_msg::STR_LEN, 'a'), field->text());
}

TEST_F(write_msg_test, the_text_typed_shows_in_its_entry) {
    popups().show(popup_enums::POPUP_WRITE_MSG);
    ASSERT_TRUE(frames_until([this] { return on_top() && on_top()->visible() && 0 == on_top()->tween_state(); }));
    frames(2);
    ASSERT_TRUE(on_top()->field());
    // Six characters with the space, but 16 bytes in UTF-8, so the text stays under the limit of
    // 24 by either count.
    kolu_test::expect_typing_shows(phone_.app(), *on_top()->field(), "안녕 친구들", "the message");
}

TEST_F(write_msg_test, confirm_sends_even_an_empty_text_once_and_the_popup_goes_with_its_entry) {
    // The login answer is queued and the uid set before the session starts, so both are in place
    // when the login request goes out. The same uid is expected in the message request below.
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    popups().show(popup_enums::POPUP_WRITE_MSG);
    ASSERT_TRUE(frames_until([this] { return on_top() && on_top()->visible() && 0 == on_top()->tween_state(); }));
    // Held weakly so that the test itself does not keep the entry alive after the popup lets it
    // go.
    std::weak_ptr<rt::text_input> field = on_top()->field();
    tap_on(*on_top()->confirm_button());
    // Tapped with no wait after the confirm, while the popup is still on its layer, to show that
    // the second button adds no further request.
    tap_on(*on_top()->close_button());
    ASSERT_TRUE(pump([this] { return !server_->received("input_msg_update_req").empty(); }));
    ASSERT_TRUE(frames_until([this] { return !on_top(); }));
    // A few more frames after the popup has gone, so that a repeated request could still turn up
    // before the count is taken.
    frames(5);
    const auto sent = server_->received("input_msg_update_req");
    ASSERT_EQ(1u, sent.size()) << "confirm and close act once between them";
    // The fallback "missing" tells a request without the field from one that carries an empty
    // text.
    EXPECT_EQ("", sent[0].field("msg").value_or("missing"));
    EXPECT_EQ("u1", sent[0].field("uid").value_or(""));
    // Either outcome passes: the entry is destroyed, or something still holds it but it has no
    // parent. The expired check comes first, so a null pointer is not dereferenced.
    EXPECT_TRUE(field.expired() || !field.lock()->parent()) << "the entry leaves its layer";
}

}  // namespace
}  // namespace ui::popups::write_msg
