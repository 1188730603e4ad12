#pragma once
// A message on the common popup layer read and confirmed as a player
// would: waited for until it has popped in, its text kept, its Confirm
// pressed, and waited for until the layer stands empty again (the queue
// may show the next message from inside the hide).
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "support/app/whole_program.h"
#include "ui/popups/common/common_popup.h"

namespace kolu_test {

// The text of the message confirmed; empty when none showed in that many frames.
inline std::string confirm_common_notice(whole_program& in_program, int in_frames = 600) {
    using common_lib::layer::layer_enum;
    using ui::popups::common::common_popup;
    if (!in_program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                              in_frames))
        return {};
    auto shown = whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP);
    std::string text = shown->message() ? shown->message()->text() : std::string{};
    in_program.frames(30);
    in_program.tap(*shown->button_of(common_popup::BTN_CONFIRM));
    in_program.run_until([&] { return !shown->visible(); }, 120);
    return text;
}

}  // namespace kolu_test
