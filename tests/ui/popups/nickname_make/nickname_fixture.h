#pragma once
// The nickname popups as the program registers them, drawn from the built
// register atlas, talking to a stand-in game server on 127.0.0.1 through
// the real session and request queue, with the session's error messages
// shown by the real message popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/http_test_server.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/nickname_make/nickname_popup.h"
#include "ui/popups/nickname_make/nickname_popups.h"

namespace ui_test {

class nickname_fixture : public common_popup_fixture {
public:
    static constexpr const char* PACKET = "nickname_change_req";

    void SetUp() override {
        common_popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        built_art art;
        art.unpack(root_, {"images/register/register.xml", "images/register/register.png", "images/atf/register.atf"});
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        server_->set_default_answer(kolu_test::game_server_answer::enciphered("0|ok"));
        use_build("local");
        logic::user::save_data::getInstance().load();
        logic::user::user_data::getInstance().set_uid("u1");
        ui::popups::nickname_make::nickname_popups::install();
        // As the game connects its error messages when it starts.
        logic::Session::getInstance().set_error_popup([](const std::string& in_text, std::function<void()> in_on_confirm) {
            using ui::popups::common::common_popup;
            ui::popup::gpu::popup_manager::getInstance().show_common_popup(
                in_text, {std::make_shared<ui::popups::common::common_popup_btn_data>(common_popup::BTN_CONFIRM,
                                                                                    std::move(in_on_confirm))});
        });
    }
    void TearDown() override {
        server_.reset();
        server_settings_.reset();
        common_popup_fixture::TearDown();
    }

    // A build row pointed at the stand-in server.
    void use_build(const std::string& in_mode) {
        server_settings_.reset();
        server_settings_ = std::make_unique<kolu_test::game_settings>(R"({"build_mode":")" + in_mode +
                                                                      R"(","game_server":")" + server_->address() +
                                                                      R"(","game_server2":")" + server_->address() + R"("})");
        // Reading the settings again resets the resource root.
        conf::set_cdnurl(root_.string() + "/");
    }

    std::shared_ptr<ui::popups::nickname_make::nickname_popup> nickname_popup() {
        return on_layer<ui::popups::nickname_make::nickname_popup>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
    // Opens the kind and waits until it has popped in with its entry up.
    std::shared_ptr<ui::popups::nickname_make::nickname_popup> open(unsigned in_kind) {
        EXPECT_TRUE(popups().show(in_kind));
        EXPECT_TRUE(until_shown<ui::popups::nickname_make::nickname_popup>([this] { return nickname_popup(); }));
        frames(2);
        return nickname_popup();
    }
    // Types through the platform's text input, as the keyboard does.
    void type(const std::string& in_text) {
        auto entry = nickname_popup()->form()->text_write();
        if (!entry->focused()) tap_on(*entry);
        phone_.app().type(in_text);
    }
    void press_confirm() { tap_on(*nickname_popup()->confirm_button()); }
    // Loop turns (the clock stands still) until the condition holds, bounded in wall time.
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    // The answer comes over a real socket: turns until the message is made, then frames until it has popped in.
    bool message_says(std::int32_t in_id) {
        return pump([this] { return message_popup() != nullptr; }) && message_shown() &&
               message_popup()->message()->text() == text(in_id);
    }
    void confirm_message() {
        tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
        frames(40);
    }

    std::unique_ptr<kolu_test::game_server> server_;
    std::unique_ptr<kolu_test::game_settings> server_settings_;
};

}  // namespace ui_test
