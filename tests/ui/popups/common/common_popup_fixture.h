#pragma once
// The message and confirmation popups as the game makes them: their atlas
// from the application directory the asset build filled, the real language
// table, and the show and hide events they raise counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/io/file_roots.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"

namespace ui_test {

class common_popup_fixture : public popup_fixture {
public:
    using popup_fixture::popup_fixture;
    void SetUp() override {
        popup_fixture::SetUp();
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
        auto& bus = logic::game::game_bus::getInstance();
        show_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW, [this](rt::event&) { ++shows_; });
        hide_listener_ = bus.add_listener(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE, [this](rt::event&) { ++hides_; });
    }

    static std::string text(std::int32_t in_id) { return logic::lang::lang_manager::getInstance().get_text(in_id); }

    // The popup of that class on its layer, once there.
    template <class T>
    std::shared_ptr<T> on_layer(common_lib::layer::layer_id in_layer) {
        auto holder = layer(in_layer);
        for (int i = 0; i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<T>(holder->child_at(i))) return found;
        return nullptr;
    }
    std::shared_ptr<ui::popups::common::common_popup> message_popup() {
        return on_layer<ui::popups::common::common_popup>(common_lib::layer::layer_enum::LAYER_COMMON_POPUP);
    }
    std::shared_ptr<ui::popups::common_confirm::common_confirm> confirm_popup() {
        return on_layer<ui::popups::common_confirm::common_confirm>(common_lib::layer::layer_enum::LAYER_ERROR_POPUP);
    }

    // Frames until the popup has popped in; false when it never does.
    template <class T>
    bool until_shown(const std::function<std::shared_ptr<T>()>& in_find) {
        return frames_until([&] {
            auto p = in_find();
            return p && p->visible() && 0 == p->tween_state();
        });
    }
    bool message_shown() { return until_shown<ui::popups::common::common_popup>([this] { return message_popup(); }); }
    bool confirm_shown() { return until_shown<ui::popups::common_confirm::common_confirm>([this] { return confirm_popup(); }); }

    // A tap on the middle of an object, in stage pixels.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }
    // A tap on the dark overlay, beside the panel.
    void tap_outside() { phone_.app().tap(10, 10); }

    // The question up now keeps the game's one order: No on the left, Yes on the right.
    void expect_no_left_yes_right() {
        auto popup = message_popup();
        ASSERT_TRUE(popup);
        const auto& no = popup->button_of(ui::popups::common::common_popup::BTN_CANCEL);
        const auto& yes = popup->button_of(ui::popups::common::common_popup::BTN_OK);
        ASSERT_TRUE(no->visible() && yes->visible()) << "a yes-or-no question";
        EXPECT_LT(no->x(), yes->x()) << "No stands left of Yes";
    }

    int shows_ = 0;
    int hides_ = 0;
    rt::subscription show_listener_;
    rt::subscription hide_listener_;
};

}  // namespace ui_test
