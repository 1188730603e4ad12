/*
 * Fixes the shared switch's icon to the music picture; strike, size and touch handling all come
 * from btn_select.
 */
#pragma once
// The pause popup's music switch.
#include "ui/popups/pause/btn_select.h"

namespace ui::popups::pause {

class btn_select_bgm : public btn_select {
public:
    static constexpr const char* ICON = "btn_music_up";

    btn_select_bgm(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click)
        : btn_select(in_atlas, std::move(in_on_click), ICON) {}
};

}  // namespace ui::popups::pause
