#pragma once
// The centred next button with a pointing finger over it; each tap goes on
// to the next step.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/util/gpu/button.h"

namespace ui::gpu {
class decoration;
}

namespace tutorial::ui::tools {

class next_btn : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/tutorial/touch_help";
    static constexpr const char* ARMATURE = "touch_help";
    static constexpr double HELP_SIZE = 90;

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_tap);
    void show();
    void hide();
    void clear();

    double button_width() const { return btn_ ? btn_->width() : 0; }
    double button_height() const { return btn_ ? btn_->height() : 0; }
    const std::shared_ptr<::ui::util::gpu::button>& button() const { return btn_; }

private:
    std::shared_ptr<::ui::util::gpu::button> btn_;
    std::shared_ptr<::ui::gpu::decoration> deco_;
};

}  // namespace tutorial::ui::tools
