#pragma once
// A plain HUD button of the left column: one picture of the shared
// "outgame" atlas, drawn at double scale, darkened while pressed, that
// opens one popup. No button is made when the atlas lacks the picture.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/payload.h"
#include "ui/util/gpu/button.h"

namespace stages::world::hud {

class plain_hud_btn : public rt::container {
public:
    static constexpr double BIG_SCALE = 2;

    plain_hud_btn(const std::string& in_texture, unsigned in_popup, rt::payload in_argument = {});

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace stages::world::hud
