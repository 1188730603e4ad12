/*
 * Fixes the shared switch's icon to the effects picture; strike, size and touch handling all come
 * from btn_select.
 */
#pragma once
// The pause popup's sound-effect switch.
#include "ui/popups/pause/btn_select.h"

namespace ui::popups::pause {

class btn_select_sound : public btn_select {
public:
    static constexpr const char* ICON = "btn_fx_up";

    btn_select_sound(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click)
        : btn_select(in_atlas, std::move(in_on_click), ICON) {}
};

}  // namespace ui::popups::pause
