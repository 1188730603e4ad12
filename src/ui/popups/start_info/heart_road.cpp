/*
 * Answers whether hearts can be claimed from messages, routes a player without hearts to them or
 * to the shop, and animates the heart that is spent. The offer rests on hearts_wait, while the
 * animation is a pair: make_heart prepares one hidden image, and fly shows it, moves it and hides
 * it again.
 */
#include "ui/popups/start_info/heart_road.h"

#include <algorithm>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "runtime/anim/bezier_path.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/question.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::heart_road {

bool hearts_wait() {
    using logic::reward::reward_enum;
    const auto& messages = logic::message::message_manager::getInstance();
    const auto& box = messages.data();
    const bool held = std::any_of(box.begin(), box.end(), [](const auto& in_message) {
        return reward_enum::TYPE_HEART == in_message.type() || reward_enum::TYPE_HEART_UNLIMITED == in_message.type();
    });
    if (held) return true;
    // Once the list has arrived it alone decides: an empty box means no hearts, even if the login
    // count was 3.
    return !logic::message::connect_manager::getInstance().is_received_get_packet() &&
           0 < messages.heart_count_when_login();
}

void offer_hearts() {
    // Shared by the direct way and the question's Cancel, so both end at the same tab.
    auto heart_tab = [] { logic::shop::shop_manager::getInstance().show_shop(logic::shop::shop_enum::TAB_HEART); };
    if (!hearts_wait()) {
        heart_tab();
        return;
    }
    ui::popups::common::show_question(
        logic::lang::text_of(logic::lang::lang_enum::TXT_USE_MSG_HEART_CONFIRM),
        [] { ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_MESSAGE); }, heart_tab);
}

std::shared_ptr<rt::image> make_heart(const std::shared_ptr<rt::container>& in_popup) {
    auto heart = ui::util::gpu::util::init_img_using_texture(in_popup, ui::util::gpu::util::common_texture("heart"));
    // Without the texture there is no heart, and fly must not be called with the null result, as
    // it uses the image unchecked.
    if (!heart) return nullptr;
    // The size is set explicitly, so it does not depend on the texture's dimensions.
    heart->set_width(HEART_SIZE);
    heart->set_height(HEART_SIZE);
    heart->set_visible(false);
    heart->set_touchable(false);
    return heart;
}

std::shared_ptr<rt::tween> fly(const std::shared_ptr<rt::image>& in_heart, double in_to_x, double in_to_y,
                               std::function<void()> in_done) {
    // Restores the start state, because an earlier flight leaves the heart at its target, half
    // transparent and hidden.
    in_heart->set_position(0, 0);
    in_heart->set_alpha(1);
    in_heart->set_visible(true);
    auto tween = std::make_shared<rt::tween>(in_heart, FLIGHT_SECONDS, rt::transition::sine_ease_out);
    const auto path = rt::bezier_path::through({0, 0}, {200, 200}, {in_to_x, in_to_y});
    // The callbacks hold the heart weakly, so a step that runs after it has gone does nothing.
    std::weak_ptr<rt::image> heart = in_heart;
    path.animate_on(*tween, {[heart](double in_x) {
                                 if (auto image = heart.lock()) image->set_x(in_x);
                             },
                             [heart](double in_y) {
                                 if (auto image = heart.lock()) image->set_y(in_y);
                             },
                             {}});
    tween->animate(rt::props::alpha(in_heart), 0.5);
    tween->on_complete([heart, done = std::move(in_done)] {
        if (auto image = heart.lock()) image->set_visible(false);
        // Runs even when the heart no longer exists, so whatever waits for the landing still goes
        // on.
        if (done) done();
    });
    rt::juggler::main().add(tween);
    return tween;
}

}  // namespace ui::popups::start_info::heart_road
