#pragma once
// The badge on a HUD icon: a round red plate with a short text ("N" for an
// icon never pressed, or a count). Pressing it runs the icon's action at
// once, without the icon's open animation.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::hud_icon {

class alarm : public rt::container {
public:
    static constexpr const char* TEXTURE = "worldmap/hud_alarm";
    static constexpr double TEXT_X = 9;
    static constexpr double TEXT_Y = 20;
    static constexpr double TEXT_WIDTH = 57;
    static constexpr double TEXT_HEIGHT = 44;
    static constexpr double TEXT_SIZE = 35;

    explicit alarm(std::function<void()> in_click_callback);

    void set_text(const std::string& in_text);
    std::string text() const;
    // The plate is mirrored in place; the text reads as before.
    void set_inverse();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::hud_icon
