// The nickname change the option popup opens, against the stand-in server.
#include "ui/popups/nickname_change/nickname_change.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../nickname_make/nickname_fixture.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "runtime/app/app.h"
#include "support/typed_text.h"
#include "ui/popups/option/option.h"

namespace ui::popups::nickname_change {
namespace {

using kolu_test::game_server_answer;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Adds the option popup to the nickname fixture, because the change is reached through its button.
// Both popups stand on the same layer and are told apart by their type.
class nickname_change_test : public ui_test::nickname_fixture {
public:
    void SetUp() override {
        nickname_fixture::SetUp();
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/option/option.xml", "images/popups/option/option.png"});
        register_shared_atlases(art);
        // A known old name, so that the new one in the options can only come from the change.
        logic::user::user_data::getInstance().set_name("kolu");
        install_options();
    }

    std::shared_ptr<option::option> option_popup() {
        return on_layer<option::option>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
    // The base fixture finds any nickname popup. The cast gives null for another kind, so a test's
    // assert on the result also proves that the options opened the change popup.
    std::shared_ptr<nickname_change> change_popup() { return std::dynamic_pointer_cast<nickname_change>(nickname_popup()); }

    // Opens the options and presses their nickname button.
    std::shared_ptr<nickname_change> open_from_options() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_OPTION));
        EXPECT_TRUE(until_shown<option::option>([this] { return option_popup(); }));
        // The button can be tapped only once the options are shown, hence the wait above. The two
        // frames after the second wait match the fixture's open(), which uses them to have the
        // text entry up.
        tap_on(*option_popup()->mid()->change_button()->btn());
        EXPECT_TRUE(until_shown<nickname_make::nickname_popup>([this] { return nickname_popup(); }));
        frames(2);
        return change_popup();
    }
};

TEST_F(nickname_change_test, the_name_typed_shows_in_its_field) {
    auto popup = open_from_options();
    ASSERT_TRUE(popup);
    kolu_test::expect_typing_shows(phone_.app(), *popup->form()->text_write(), "새이름", "the changed name");
}

TEST_F(nickname_change_test, the_options_open_it_and_an_accepted_name_closes_it_and_shows_in_the_options) {
    // Queued before the popup sends anything. The 1 accepts the name, and the last field is the
    // name the session takes over.
    server_->queue_answer(PACKET, game_server_answer::enciphered("0|1|새이름"));
    auto popup = open_from_options();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_REPLACE), popup->confirm_button()->text_field()->text());
    EXPECT_FALSE(popup->confirm_button()->enabled());
    type("새이름");
    const std::filesystem::path shots = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(rt::app::save_picture(phone_.app().app().capture_stage(), (shots / "nickname_change.png").string()));
    press_confirm();
    ASSERT_TRUE(message_says(lang_enum::TXT_NICKNAME_CHANGE_OK));
    // Fails only for a popup that is visible with no tween running, that is, one standing open.
    // One that is already hidden or still moving out passes.
    EXPECT_FALSE(popup->visible() && 0 == popup->tween_state()) << "closed at once, not after the message";
    // The closing popup may have let go of its form or entry already, so every step is checked for
    // null. A missing entry counts as not shown.
    EXPECT_FALSE(popup->form() && popup->form()->text_write() && popup->form()->text_write()->shown());
    EXPECT_EQ("(새이름)", option_popup()->mid()->nickname()->text());
    EXPECT_EQ(1u, server_->received(PACKET).size());
    confirm_message();
    EXPECT_EQ(nullptr, nickname_popup());
    EXPECT_TRUE(option_popup()->visible()) << "the options stay";
}

TEST_F(nickname_change_test, it_can_be_closed_while_its_name_waits_for_an_answer) {
    // The answer is held back until release_held(). Its name differs from the typed one, so "late"
    // in the user data can only have come from the answer.
    server_->queue_answer(PACKET, game_server_answer::held("0|1|late"));
    auto popup = open_from_options();
    ASSERT_TRUE(popup);
    type("늦은이름");
    press_confirm();
    EXPECT_TRUE(popup->is_busy());
    // Pressed again while busy: this must send nothing, which the count of one request further
    // down proves.
    press_confirm();
    tap_on(*popup->close_button());
    frames(40);
    EXPECT_EQ(nullptr, nickname_popup());
    // The session still takes the name when the answer comes.
    server_->release_held();
    ASSERT_TRUE(pump([] { return logic::user::user_data::getInstance().name() == "late"; }));
    EXPECT_EQ(1u, server_->received(PACKET).size());
    // The name is in place by now; these frames give a message the chance to appear before its
    // absence is checked.
    frames(5);
    EXPECT_EQ(nullptr, message_popup()) << "nobody is left to tell";
}

// Offline the change cannot be made, and the player is told why: the name
// needs the network (not a bare error), the popup and the name stay.
TEST_F(nickname_change_test, offline_the_player_is_told_the_change_needs_the_network) {
    auto popup = open_from_options();
    ASSERT_TRUE(popup);
    // Switched off after the popup is up, so what is tested is the check made when confirm is
    // pressed.
    conf::set_use_server(false);
    type("새이름");
    press_confirm();
    ASSERT_TRUE(message_says(lang_enum::TXT_NEED_NETWORK));
    confirm_message();
    EXPECT_EQ("새이름", popup->form()->text());
    EXPECT_FALSE(popup->is_busy());
    EXPECT_EQ(0u, server_->received(PACKET).size());
}

}  // namespace
}  // namespace ui::popups::nickname_change
