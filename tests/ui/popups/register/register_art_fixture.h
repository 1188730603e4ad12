#pragma once
// The popups drawn on the register art (the account and nickname popups)
// as the game makes them: the user and game stores in the temporary
// directory, the real message popup for the session's errors and a
// stand-in game server the request queue talks to over a real socket,
// named as both game-server hosts of the build row in use. Each fixture
// built on it unpacks the art its popups draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/save_data.h"
#include "logic/user/save_data.h"
#include "main.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/option_popups.h"

namespace ui_test {

class register_art_fixture : public common_popup_fixture {
public:
    using common_popup_fixture::common_popup_fixture;
    void SetUp() override {
        common_popup_fixture::SetUp();
        // The server is made for the desktop build's domain and keys.
        server_settings_ = std::make_unique<kolu_test::game_settings>(R"({"build_mode":"local"})");
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        server_->set_default_answer(kolu_test::game_server_answer::enciphered("0|ok"));
        use_build("local");
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        // As the game connects its features and popups when it starts.
        main::install_features();
        ui::popup::gpu::popup_manager::install_hooks();
    }
    void TearDown() override {
        logic::Session::getInstance().set_error_popup({});
        logic::Session::getInstance().reset();
        for (const char* name : SHARED_ATLASES) rt::asset_registry::main().remove_atlas(name);
        server_settings_.reset();
        server_.reset();
        common_popup_fixture::TearDown();
    }

    // A build row of that mode pointed at the stand-in server.
    void use_build(const std::string& in_mode) {
        const std::string settings = R"({"build_mode":")" + in_mode + R"(","game_server":")" + server_->address() +
                                     R"(","game_server2":")" + server_->address() + R"("})";
        server_settings_.reset();
        server_settings_ = std::make_unique<kolu_test::game_settings>(
            real_money_sales_ ? kolu_test::with_real_money_sales(settings) : settings);
        // Reading the settings again resets the resource root.
        conf::set_cdnurl(root_.string() + "/");
    }

    // The shared atlases in the registry, as the image manager leaves them;
    // taken out again at the end.
    static void register_shared_atlases(built_art& in_art) {
        for (const char* name : SHARED_ATLASES) in_art.register_atlas(name);
    }

    // The option popup and the popups it opens, with the account-change
    // help already read, so their buttons lead straight on.
    static void install_options() {
        ui::popups::option::option_popups::install();
        logic::game::save_data::getInstance().set_did_show_account_change_help_popup(true);
    }

    // Presses the message popup's only button.
    void confirm_message() {
        auto message = message_popup();
        ASSERT_TRUE(message);
        tap_on(*message->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
        frames(40);
    }

    // Set before SetUp by a fixture whose tests need real-money sales in
    // every build (kolu_test::with_real_money_sales).
    bool real_money_sales_ = false;
    std::unique_ptr<kolu_test::game_settings> server_settings_;
    std::unique_ptr<kolu_test::game_server> server_;

private:
    static constexpr const char* SHARED_ATLASES[] = {"common", "outgame"};
};

}  // namespace ui_test
