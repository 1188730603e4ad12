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

#include "friend_popups_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::friend_request {
namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

class friend_request_test : public ui_test::friend_popups_fixture {};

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

TEST_F(friend_request_test, the_add_friend_button_opens_the_friend_add_popup_above) {
    log_in_as("abc");
    auto popup = open<friend_request>(popup_enums::POPUP_FRIEND_REQUEST);
    ASSERT_TRUE(popup);
    tap_on(*popup->add_panel()->add_button());
    frames(5);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_FRIEND_ADD));
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_FRIEND_REQUEST));
}

}  // namespace
}  // namespace ui::popups::friend_request
