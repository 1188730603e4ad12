/*
 * Taps the buttons of the popup that offers a login or an immediate start, and judges each choice
 * by its effects: the client-mode events counted on the game bus and the number of login popups
 * made. SetUp loads the font and installs the option popups, which has to happen before open()
 * shows the popup and waits for it on the popup layer. Both tests tap the chosen button twice and
 * then the other one, which pins the rule that only the first choice counts.
 */
#include "ui/popups/select_network_mode/select_network_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../common/common_popup_fixture.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/text/fonts.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/option/option_popups.h"

namespace ui::popups::select_network_mode {
namespace {

namespace fs = std::filesystem;
using ui::popup::gpu::popup_enums;

class select_network_mode_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        option::option_popups::install();
        use_kind(popup_enums::POPUP_LOGIN_EXIST);
        client_listener_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_START_CLIENT_MODE, [this](rt::event&) { ++client_starts_; });
    }
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_SELECT_NETWORK_MODE);
        popups().remove_item(popup_enums::POPUP_LOGIN_EXIST);
        common_popup_fixture::TearDown();
    }

    std::shared_ptr<select_network_mode> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_SELECT_NETWORK_MODE));
        // The search is passed as a function because the popup need not be on the layer right
        // after show(). The checks here are EXPECT, as ASSERT cannot be used in a function that
        // returns a value; callers therefore assert the returned pointer.
        auto find = [this] { return on_layer<select_network_mode>(common_lib::layer::layer_enum::LAYER_POPUP); };
        EXPECT_TRUE(until_shown<select_network_mode>(find));
        return find();
    }

    int client_starts_ = 0;
    // Declared after the counter that its listener writes to, so it is destroyed before it.
    rt::subscription client_listener_;
};

TEST_F(select_network_mode_test, login_opens_the_login_popup_once_and_starts_nothing_offline) {
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto png = rt::picture_encoder::png(phone_.app().screenshot());
    ASSERT_TRUE(png);
    std::ofstream(fs::temp_directory_path() / "kolu_select_network_mode.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));

    tap_outside();
    frames(30);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SELECT_NETWORK_MODE)) << "a tap outside does nothing";
    // No frames are run between these three taps, so the later two reach a popup that has already
    // taken its answer. One login popup and no client start must come of them.
    tap_on(*popup->login_button());
    tap_on(*popup->login_button());
    tap_on(*popup->start_button());
    // The closing takes some frames, so they are run before the popup is expected to be gone.
    frames(60);
    EXPECT_EQ(made_count_[popup_enums::POPUP_LOGIN_EXIST], 1);
    EXPECT_EQ(client_starts_, 0);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SELECT_NETWORK_MODE));
}

TEST_F(select_network_mode_test, start_now_asks_for_the_client_mode_once_and_opens_no_login) {
    auto popup = open();
    ASSERT_TRUE(popup);
    tap_on(*popup->start_button());
    tap_on(*popup->start_button());
    tap_on(*popup->login_button());
    frames(60);
    EXPECT_EQ(client_starts_, 1);
    EXPECT_EQ(made_count_[popup_enums::POPUP_LOGIN_EXIST], 0);
}

}  // namespace
}  // namespace ui::popups::select_network_mode
