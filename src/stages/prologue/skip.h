#pragma once
// The pulsing caption button of the prologue, used both for skip and for
// start: one button of the atlas's "btn" picture that darkens while held,
// its caption centred over it. From its creation it fades slowly between
// full and faint to draw the eye. A press plays the click, bounces the
// button and raises "event_skip" on this object.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"

namespace ui::tween {
class tween_alpha;
}

namespace ui::util::gpu {
class button;
}

namespace stages::prologue {

class skip : public rt::container {
    struct guard {};

public:
    static constexpr const char* EVENT_SKIP = "event_skip";
    static constexpr const char* TEXTURE_BTN = "btn";
    static constexpr double CAPTION_SIZE = 28;
    static constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;
    static constexpr double PULSE_SECONDS = 1.5;
    static constexpr double PULSE_LOW_ALPHA = 0.3;

    // Null when the atlas lacks the button's picture.
    static std::shared_ptr<skip> create(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                        const std::string& in_caption);
    explicit skip(guard);
    ~skip() override;

    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }

private:
    void on_press();

    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<ui::tween::tween_alpha> pulse_;
};

}  // namespace stages::prologue
