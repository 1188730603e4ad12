#pragma once
// The small animated hint at the screen's lower right that a tap goes on,
// with the word "next" under it. It takes no touches.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace ui::gpu {
class decoration;
}

namespace tutorial::ui::tools {

class btn_next_pen : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/tutorial/next_btn";
    static constexpr const char* ARMATURE = "next_btn";

    void init();
    void show();
    void hide();
    void clear();

    const std::shared_ptr<::ui::gpu::decoration>& animation() const { return deco_; }
    const std::shared_ptr<rt::text_field>& caption() const { return txt_; }

private:
    std::shared_ptr<::ui::gpu::decoration> deco_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace tutorial::ui::tools
