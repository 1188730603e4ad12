#pragma once
// The nickname popups as the program registers them, drawn from the built
// register atlas, on the register art's common ground: the real session and
// request queue talking to the stand-in game server, the session's error
// messages shown by the real message popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../register/register_art_fixture.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/nickname_make/nickname_popup.h"
#include "ui/popups/nickname_make/nickname_popups.h"

namespace ui_test {

class nickname_fixture : public register_art_fixture {
public:
    static constexpr const char* PACKET = "nickname_change_req";

    void SetUp() override {
        register_art_fixture::SetUp();
        built_art art;
        art.unpack(root_, {"images/register/register.xml", "images/register/register.png", "images/atf/register.atf"});
        logic::user::user_data::getInstance().set_uid("u1");
        ui::popups::nickname_make::nickname_popups::install();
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
};

}  // namespace ui_test
