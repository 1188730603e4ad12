// Every question the game asks keeps one order, No on the left and Yes on
// the right, as most of its questions always did: the prologue's skip
// question, the terms of service (not agreeing, agreeing), and the message
// popup whichever road asks through it (a question, the quit question, an
// expired promotion, a caller that names Yes first), in the whole program
// at the README's 384 x 683.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/event/event_manager.h"
#include "runtime/display/display_object.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "stages/prologue/stage_prologue.h"
#include "support/app/phone_program_test.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/common/question.h"
#include "ui/popups/service_terms/service_terms.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace question_order_cases {
namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popups::common::common_popup;

class question_order_road_test : public kolu_test::phone_program_test {
protected:
    // Where the two answers stand on the screen.
    static double left_of(const rt::display_object& in_button) { return in_button.bounds_in(nullptr).x; }
    static void expect_no_left_of_yes(const rt::display_object& in_no, const rt::display_object& in_yes,
                                      const std::string& in_what) {
        EXPECT_TRUE(in_no.visible() && in_yes.visible()) << in_what;
        EXPECT_LT(left_of(in_no) + in_no.bounds_in(nullptr).width, left_of(in_yes) + 1) << in_what << ": No left of Yes";
    }
    static std::shared_ptr<common_popup> message() { return whole_program::shown_on<common_popup>(layer_enum::LAYER_COMMON_POPUP); }

};

TEST_F(question_order_road_test, every_question_puts_no_on_the_left_and_yes_on_the_right) {
    // The prologue's skip question, on a first start.
    auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
    ASSERT_TRUE(program_.run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                   2400));
    program_.tap(*login()->start_button());
    auto story = [] { return whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE); };
    ASSERT_TRUE(program_.run_until([&] { return story() && story()->is_loaded_prologue() && story()->visible(); }));
    program_.frames(30);
    program_.tap(*story()->skip_button());
    ASSERT_TRUE(program_.run_until([&] { return story()->confirm()->visible() && 0 == story()->confirm()->tween_state(); }));
    expect_no_left_of_yes(*story()->confirm()->no_button(), *story()->confirm()->yes_button(), "the skip question");
    program_.tap(*story()->confirm()->no_button());
    ASSERT_TRUE(program_.run_until([&] { return !story()->confirm()->visible(); }));

    // The terms of service: not agreeing left, agreeing right.
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    using ui::popup::gpu::popup_enums;
    using terms_popup = ui::popups::service_terms::service_terms;
    ASSERT_TRUE(popups.show(popup_enums::POPUP_SERVICE_TERMS));
    ASSERT_TRUE(program_.run_until([] { return whole_program::popped_in<terms_popup>(layer_enum::LAYER_POPUP); }));
    auto terms = whole_program::on_layer<terms_popup>(layer_enum::LAYER_POPUP);
    expect_no_left_of_yes(*terms->cancel_button(), *terms->agree_button(), "the terms of service");
    popups.remove_item(popup_enums::POPUP_SERVICE_TERMS);

    // The message popup, by every road that asks through it.
    using ui::popups::common::common_popup_btn_data;
    struct road {
        const char* name;
        std::function<void()> ask;
    };
    const road roads[] = {
        {"a question", [] { ui::popups::common::show_question("?", [] {}); }},
        {"the quit question", [&] { popups.show_exit_confirm(); }},
        {"an expired promotion", [] { logic::event::event_manager::getInstance().show_expired_popup([] {}); }},
        {"Yes named first",
         [&] {
             popups.show_common_popup("?", {std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, nullptr),
                                            std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, nullptr)});
         }},
    };
    for (const road& each : roads) {
        each.ask();
        ASSERT_TRUE(program_.run_until([] { return nullptr != message(); })) << each.name;
        expect_no_left_of_yes(*message()->button_of(common_popup::BTN_CANCEL), *message()->button_of(common_popup::BTN_OK),
                              each.name);
        program_.tap(*message()->button_of(common_popup::BTN_CANCEL));
        ASSERT_TRUE(program_.run_until([] { return !whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP); }))
            << each.name;
    }
}

}  // namespace
}  // namespace question_order_cases
