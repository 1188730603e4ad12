#pragma once
// A package offer closed as a player closes it: waited for until it has
// popped in, its close button pressed, the question whether to pass the
// offer by answered OK, and waited for until the offer has left its layer
// (its hide may open the next queued offer, or let the arrival chain go on).
// Roads of returning players meet the login offer this way on the map.
#include "common_lib/layer/layer_enum.h"
#include "support/app/whole_program.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/package_first/package_popup.h"

namespace kolu_test {

// True when an offer showed within that many frames and is gone again.
inline bool close_package_offer(whole_program& in_program, int in_frames = 600) {
    using common_lib::layer::layer_enum;
    using ui::popups::common::common_popup;
    using ui::popups::package_first::package_popup;
    auto offer_up = [] {
        auto offer = whole_program::on_layer<package_popup>(layer_enum::LAYER_POPUP_TOP);
        return offer && offer->is_built() && offer->visible() && 0 == offer->tween_state();
    };
    if (!in_program.run_until(offer_up, in_frames)) return false;
    auto offer = whole_program::on_layer<package_popup>(layer_enum::LAYER_POPUP_TOP);
    in_program.tap(*offer->close_button());
    if (!in_program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                              240))
        return false;
    auto question = whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP);
    in_program.tap(*question->button_of(common_popup::BTN_OK));
    return in_program.run_until(
        [&] { return !question->visible() && whole_program::on_layer<package_popup>(layer_enum::LAYER_POPUP_TOP) != offer; },
        240);
}

}  // namespace kolu_test
