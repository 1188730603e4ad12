// The friend-request popup on the real display tree, opened from the
// option popup's friend button while logged in (offline that button only
// tells the player there is no server): the player's own id in brackets,
// the fixed reward, the share of the id whose icon shows only while the
// share takes its capture, and the add-friend button opening the
// add-friend popup above it.
#include "ui/popups/friend_request/friend_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../account_info/account_fixture.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/friend_request/friend_popups.h"
#include "ui/popups/option/option.h"
#include "ui/popups/option/option_popups.h"

namespace ui::popups::friend_request {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

class friend_request_test : public ui_test::account_fixture {
public:
    void SetUp() override {
        account_fixture::SetUp();
        built_art_.unpack(root_, {"images/popups/friend_request/friend_request.xml",
                                  "images/popups/friend_request/friend_request.png"});
        install_options();
        friend_popups::install();
    }
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_OPTION, popup_enums::POPUP_FRIEND_REQUEST, popup_enums::POPUP_FRIEND_ADD})
            popups().remove_item(kind);
        account_fixture::TearDown();
    }

    void log_in_as(const std::string& in_uid) {
        use_build("local");
        server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid(in_uid);
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    // The option popup's friend button tapped.
    void tap_friend_button() {
        auto settings = open<option::option>(popup_enums::POPUP_OPTION);
        ASSERT_TRUE(settings);
        tap_on(*settings->btm()->friend_request_button());
    }

    ui_test::built_art built_art_;
};

TEST_F(friend_request_test, offline_the_option_button_says_there_is_no_server) {
    tap_friend_button();
    ASSERT_TRUE(message_shown());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_FRIEND_REQUEST));
}

TEST_F(friend_request_test, shows_the_players_id_and_the_fixed_reward) {
    log_in_as("abc");
    tap_friend_button();
    auto popup = shown<friend_request>(popup_enums::POPUP_FRIEND_REQUEST);
    ASSERT_TRUE(popup);
    EXPECT_EQ("(abc)", popup->id_panel()->id_line()->text());
    EXPECT_EQ("50", popup->add_panel()->reward()->text());
    EXPECT_FALSE(popup->id_panel()->share_icon()->visible());
    tap_on(*popup->close_button());
    frames(40);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_FRIEND_REQUEST));
    EXPECT_FALSE(on_layer<friend_request>(common_lib::layer::layer_enum::LAYER_POPUP)) << "removed once hidden";
}

TEST_F(friend_request_test, the_share_captures_the_icon_at_the_panels_place_and_hides_it_again) {
    log_in_as("abc");
    auto popup = open<friend_request>(popup_enums::POPUP_FRIEND_REQUEST);
    ASSERT_TRUE(popup);
    std::optional<rt::payload> shared;
    bool icon_seen = false;
    rt::subscription sub = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SHARE, [&](rt::event& in_event) {
            shared = in_event.data["data"];
            icon_seen = popup->id_panel()->share_icon()->visible();
        });
    tap_on(*popup->id_panel()->share_button());
    ASSERT_TRUE(shared);
    EXPECT_TRUE(icon_seen) << "the capture holds the icon";
    EXPECT_FALSE(popup->id_panel()->share_icon()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_SHARE_ID), {"abc"}), (*shared)["str"].as_text());
    double x = 0, y = 0;
    for (const rt::display_object* node = popup->id_panel().get(); node; node = node->parent()) {
        x += node->x();
        y += node->y();
    }
    EXPECT_EQ(x, (*shared)["x"].as_real());
    EXPECT_EQ(y, (*shared)["y"].as_real());
    EXPECT_EQ(128, (*shared)["w"].as_real());
    EXPECT_EQ(128, (*shared)["h"].as_real());
    EXPECT_EQ("(abc)", popup->id_panel()->id_line()->text()) << "nothing of the popup changes";
}

}  // namespace
}  // namespace ui::popups::friend_request
