#pragma once
// One of the lobby's three tab buttons: a button whose disabled look is its
// normal look, a centred label and the check mark at its end. Selected, the
// button takes no press and the mark shows; unselected, it takes presses and
// the mark hides.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {

class tab_btn : public rt::container {
public:
    static constexpr double LABEL_SIZE = 22;
    static constexpr const char* CHECK_TEXTURE = "survival/check";

    tab_btn(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_label_color, std::function<void()> in_callback);

    bool select();
    bool unselect();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_text(const std::string& in_text);
    void clear();

    bool is_selected() const { return is_selected_; }
    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_; }
    const std::shared_ptr<rt::image>& check() const { return img_check_; }

private:
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> img_check_;
    bool is_selected_ = false;
};

}  // namespace ui::popups::survival_ready
