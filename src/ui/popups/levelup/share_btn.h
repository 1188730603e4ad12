#pragma once
// A share button with the share picture beside it, built by the popups
// that let a player share what they just won (the new-item popup among
// them). Its owner places it, shows or hides it and centres it by its
// width and height.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::levelup {

class share_btn : public rt::container {
public:
    static constexpr const char* BTN_TEXTURE = "btn/btn_type4";
    static constexpr const char* IMG_TEXTURE = "share/share";
    static constexpr unsigned TEXT_SIZE = 26;

    // The callback runs on each touch of the button.
    explicit share_btn(std::function<void()> in_on_click);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Releases the button and the picture; true.
    bool clear();

    // The button's size; 0 before it exists.
    double width() const;
    double height() const;
    const std::shared_ptr<ui::util::gpu::text_button>& btn() const { return btn_; }
    const std::shared_ptr<rt::image>& img() const { return img_; }

private:
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> img_;
    std::function<void()> on_click_;
};

}  // namespace ui::popups::levelup
