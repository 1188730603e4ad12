#pragma once
// One button of a tab strip: its label over the normal or the selected
// texture, and a "new" badge at its top right. A selected tab cannot be
// tapped again. The button calls back into the tab, so the tab is held
// by its strip and never copied.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::message {

class tab_btn : public rt::container {
public:
    static constexpr unsigned LABEL_SIZE = 26;
    static constexpr std::uint32_t FONT_COLOR_NORMAL = 0x452A16;
    static constexpr std::uint32_t FONT_COLOR_SELECT = 0xFFFFFF;

    tab_btn(std::shared_ptr<rt::texture> in_normal, std::shared_ptr<rt::texture> in_select,
            const std::shared_ptr<rt::texture>& in_badge, const std::string& in_label,
            ui::util::gpu::button::click_fn in_click);

    tab_btn(const tab_btn&) = delete;
    tab_btn& operator=(const tab_btn&) = delete;

    bool select();
    bool unselect();
    // False when the strip has no badge texture.
    bool set_visible_new(bool in_visible);
    bool clear();

    bool is_selected() const { return is_selected_; }
    bool is_new_visible() const { return badge_ && badge_->visible(); }
    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_; }

private:
    std::shared_ptr<rt::texture> normal_;
    std::shared_ptr<rt::texture> select_;
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    // The badge texture with the word "new" over it; it takes no touches.
    std::shared_ptr<rt::container> badge_;
    bool is_selected_ = false;
};

}  // namespace ui::popups::message
