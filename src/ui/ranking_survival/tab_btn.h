#pragma once
// A tab button of the survival ranking strip: its picture with a label that
// reads downwards, one character a line, over the picture's whole height (each
// tab's picture is as tall as its label needs). The selected tab is disabled, drawn at full opacity with
// the check mark; the other one darkens while pressed.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking_survival {

class tab_btn : public rt::container {
public:
    static constexpr double LABEL_WIDTH = 27;
    static constexpr double LABEL_SIZE = 22;

    tab_btn(const std::shared_ptr<rt::texture>& in_texture, const std::string& in_label, std::function<void()> in_on_click);

    void select();
    void unselect();
    void clear();

    bool is_selected() const { return is_selected_; }
    const std::shared_ptr<ui::util::gpu::button>& btn() const { return btn_; }
    const std::shared_ptr<rt::image>& check() const { return img_check_; }
    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_check_;
    std::shared_ptr<rt::text_field> txt_label_;
    bool is_selected_ = false;
};

}  // namespace ui::ranking_survival
