#pragma once
// One of the lobby's three tab buttons: a button whose disabled look is its
// normal look, a centred label and the check mark at its end. Selected, the
// button takes no press and the mark shows; unselected, it takes presses and
// the mark hides. The label lies in a layer the lobby gives, over every
// tab, so that the tabs' pictures draw together and their labels after.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_ready {

class tab_btn : public rt::container {
public:
    static constexpr double LABEL_SIZE = 22;
    static constexpr const char* CHECK_TEXTURE = "survival/check";

    tab_btn(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_label_color, std::function<void()> in_callback);

    // Puts the label into in_layer over the tab placed at (in_x, in_y) there.
    void place(rt::container& in_layer, double in_x, double in_y);
    bool select();
    bool unselect();
    void show();
    void hide();
    void set_text(const std::string& in_text);
    void clear();

    bool is_selected() const { return is_selected_; }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    const std::shared_ptr<rt::image>& check() const { return img_check_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<rt::image> img_check_;
    bool is_selected_ = false;
};

}  // namespace ui::popups::survival_ready
