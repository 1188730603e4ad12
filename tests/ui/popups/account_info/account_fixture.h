#pragma once
// The account popups and the customer centre as the game makes them, on the
// register art's common ground, with the customer centre's and the option
// popup's art beside the register atlas and the shared atlases in the
// registry. The build is a desktop one, so a network check answers at once:
// a connection while server use is on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../register/register_art_fixture.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/io/local_store.h"
#include "runtime/text/fonts.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/account_info/account_popups.h"
#include "ui/popups/register/input_form.h"
#include "runtime/io/file_read.h"
#include "support/screenshot_file.h"
#include "support/typed_text.h"

namespace ui_test {

class account_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    void SetUp() override {
        register_art_fixture::SetUp();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/mingliu.pack"));
        built_art art;
        art.unpack(root_, {"images/register/register.xml", "images/register/register.png",
                           "images/popups/customer_center/customer_center.xml",
                           "images/popups/customer_center/customer_center.png", "images/popups/option/option.xml",
                           "images/popups/option/option.png"});
        register_shared_atlases(art);
        ui::popups::account_info::account_popups::install();
        conf::set_use_server(true);
    }
    void TearDown() override {
        using ui::popup::gpu::popup_enums;
        for (unsigned kind : {popup_enums::POPUP_ACCOUNT_INFO, popup_enums::POPUP_ACCOUNT_ADJUST,
                              popup_enums::POPUP_LOGIN_EXIST, popup_enums::POPUP_REGISTER,
                              popup_enums::POPUP_CUSTOMER_CENTER, popup_enums::POPUP_COMMON})
            popups().remove_item(kind);
        register_art_fixture::TearDown();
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
    // over a real socket, and the app takes them in between frames. The
    // bound is generous, as a whole login screen may have to be built
    // under the sanitizers on a busy machine.
    bool pump(const std::function<bool()>& in_done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!in_done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            phone_.frame();
        }
        return true;
    }

    std::string message_text() {
        auto message = message_popup();
        return message && message->visible() && message->message() ? message->message()->text() : "";
    }

    void save_screenshot(const std::string& in_name) {
        kolu_test::save_screenshot(phone_.app().screenshot(), in_name);
    }

    // The user store as written on disk, deciphered; "" when there is none.
    std::string stored_user_record() const {
        rt::local_store::wait_for_writes();
        const std::string bytes = rt::read_text_file(root_ / "storage" / "user_data.json").value_or("");
        if (bytes.empty()) return "";
        const auto record = rt::local_store::value::parse(bytes);
        const auto plain = logic::util::util_crypt::getInstance().decrypt(record["e"].get<std::string>());
        return plain ? *plain : "";
    }

    // Raises a network answer nobody here asked for.
    static void foreign_network_result(int in_status) {
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_NETWORK_STATUS_RESULT, in_status);
    }
};

}  // namespace ui_test
