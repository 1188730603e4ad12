#pragma once
// The account popups and the customer centre as the game makes them: their
// atlases unpacked from the archive the asset build made, the shared
// atlases in the registry, the real message popup for the session's errors,
// the user store in the temporary directory and a stand-in game server the
// request queue talks to over a real socket. The build is a desktop one, so
// a network check answers at once: a connection while server use is on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/common_popup_fixture.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/text/fonts.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/account_info/account_popups.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/register/input_form.h"
#include "update/util_unzip.h"

namespace ui_test {

class account_fixture : public common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        use_game_server();
        // New settings bring their own resource root back.
        conf::set_cdnurl(root_.string() + "/");
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        logic::game::save_data::getInstance().load();
        logic::user::save_data::getInstance().load();
        auto& fonts = rt::fonts::current();
        ASSERT_TRUE(fonts.register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ASSERT_TRUE(fonts.register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/mingliu.pack"));
        unpack_art();
        ui::popups::account_info::account_popups::install();
        // As the game connects it at start-up.
        logic::Session::getInstance().set_error_popup([](const std::string& in_text, std::function<void()> in_on_confirm) {
            using ui::popups::common::common_popup;
            ui::popup::gpu::popup_manager::getInstance().show_common_popup(
                in_text, {std::make_shared<ui::popups::common::common_popup_btn_data>(common_popup::BTN_CONFIRM,
                                                                                    std::move(in_on_confirm))});
        });
        conf::set_use_server(true);
    }
    void TearDown() override {
        using ui::popup::gpu::popup_enums;
        for (unsigned kind : {popup_enums::POPUP_ACCOUNT_INFO, popup_enums::POPUP_ACCOUNT_ADJUST,
                              popup_enums::POPUP_LOGIN_EXIST, popup_enums::POPUP_REGISTER,
                              popup_enums::POPUP_CUSTOMER_CENTER, popup_enums::POPUP_COMMON})
            popups().remove_item(kind);
        logic::Session::getInstance().set_error_popup({});
        logic::Session::getInstance().reset();
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        server_settings_.reset();
        server_.reset();
        common_popup_fixture::TearDown();
    }

    // The desktop settings with both game-server hosts on the stand-in.
    void use_game_server() {
        rt::json_value json = rt::json_value::object();
        json["build_mode"] = "local";
        server_settings_ = std::make_unique<kolu_test::game_settings>(json.dump());
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), conf::CRYPTO_KEY(), conf::CRYPTO_IV());
        json["game_server"] = server_->address();
        json["game_server2"] = server_->address();
        server_settings_.reset();
        server_settings_ = std::make_unique<kolu_test::game_settings>(json.dump());
        server_->set_default_answer(kolu_test::game_server_answer::enciphered("0|ok"));
    }

    // The popups' own atlases under the resource root, the shared ones in
    // the registry, as the image manager leaves them.
    void unpack_art() {
        const std::filesystem::path zip = std::filesystem::path(KOLU_APP_DIR) / "resource.zip";
        std::ifstream in(zip, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        auto entries = update::util_unzip::read_entries(bytes, error);
        ASSERT_TRUE(entries) << zip << ": " << error << " (build the assets target first)";
        std::map<std::string, std::vector<std::uint8_t>> archive;
        for (const update::zip_info& entry : *entries) archive[entry.filename()] = entry.bytes();
        for (const char* name : {"images/register/register.xml", "images/register/register.png",
                                 "images/popups/customer_center/customer_center.xml",
                                 "images/popups/customer_center/customer_center.png",
                                 "images/popups/option/option.xml", "images/popups/option/option.png"}) {
            ASSERT_EQ(1u, archive.count(name)) << name;
            std::filesystem::create_directories((root_ / name).parent_path());
            std::ofstream(root_ / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(archive[name].data()),
                       static_cast<std::streamsize>(archive[name].size()));
        }
        for (const std::string name : {"common", "outgame"}) {
            const auto& xml = archive["images/atlas/" + name + ".xml"];
            ASSERT_FALSE(xml.empty()) << name;
            rt::asset_registry::main().add_atlas(
                name, rt::texture_atlas::parse(
                          rt::texture::from_bitmap(rt::bitmap::decode(archive["images/atlas/" + name + ".png"])),
                          std::string(xml.begin(), xml.end())));
        }
    }

    // Opens the kind and waits until it has popped in.
    template <class T>
    std::shared_ptr<T> open(unsigned in_kind) {
        EXPECT_TRUE(popups().show(in_kind));
        return shown<T>(in_kind);
    }
    template <class T>
    std::shared_ptr<T> shown(unsigned in_kind) {
        const auto layer_id = in_kind == ui::popup::gpu::popup_enums::POPUP_LOGIN_EXIST ||
                                      in_kind == ui::popup::gpu::popup_enums::POPUP_REGISTER
                                  ? common_lib::layer::layer_enum::LAYER_POPUP_TOP
                                  : common_lib::layer::layer_enum::LAYER_POPUP;
        auto find = [&] { return on_layer<T>(layer_id); };
        EXPECT_TRUE(until_shown<T>(find));
        return find();
    }

    // The player types into a field: it takes the focus and the keys.
    void type_into(const std::shared_ptr<rt::text_input>& in_entry, const std::string& in_text) {
        ASSERT_TRUE(in_entry);
        in_entry->focus();
        phone_.app().type(in_text);
    }
    void type_into(const std::shared_ptr<ui::popups::register_::input_form>& in_form, const std::string& in_text) {
        type_into(in_form->text_write(), in_text);
    }
    void erase_all(const std::shared_ptr<ui::popups::register_::input_form>& in_form) {
        in_form->text_write()->focus();
        while (!in_form->text().empty()) in_form->text_write()->key_down(rt::text_input::BACKSPACE_KEY_CODE);
    }

    // Frames until the condition holds, bounded in wall time: answers come
    // over a real socket, and the app takes them in between frames.
    bool pump(const std::function<bool()>& in_done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!in_done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            phone_.frame();
        }
        return true;
    }

    // Presses the message popup's only button.
    void confirm_message() {
        auto message = message_popup();
        ASSERT_TRUE(message);
        tap_on(*message->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
        frames(40);
    }
    std::string message_text() {
        auto message = message_popup();
        return message && message->visible() && message->message() ? message->message()->text() : "";
    }

    void save_screenshot(const std::string& in_name) {
        const auto png = rt::picture_encoder::png(phone_.app().screenshot());
        ASSERT_TRUE(png);
        const std::filesystem::path dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / in_name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    // The user store as written on disk, deciphered; "" when there is none.
    std::string stored_user_record() const {
        std::ifstream in(root_ / "storage" / "user_data.json", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.empty()) return "";
        const auto record = rt::local_store::value::parse(bytes);
        const auto plain = logic::util::util_crypt::getInstance().decrypt(record["e"].get<std::string>());
        return plain ? *plain : "";
    }

    // Raises a network answer nobody here asked for.
    static void foreign_network_result(int in_status) {
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_NETWORK_STATUS_RESULT, in_status);
    }

    std::unique_ptr<kolu_test::game_settings> server_settings_;
    std::unique_ptr<kolu_test::game_server> server_;
};

}  // namespace ui_test
