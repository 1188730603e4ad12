#pragma once
// One grade tab of the card workshop's tab row: a nine-slice tab with the
// grade's name and a check mark. Selected, it refuses taps, takes the
// highlight colour and shows the check; a new tab starts unselected.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::card_compose {

class tab_btn : public rt::container {
public:
    // The chosen tab's letter: white wearing the tab's deepened rim.
    static constexpr std::uint32_t TXT_COLOR_SELECT = 0xFFFFFF;
    static constexpr std::uint32_t TXT_COLOR_NORMAL = 3351331;
    static constexpr double TEXT_SIZE = 28;
    using tap_fn = std::function<void(tab_btn&)>;

    tab_btn(std::uint32_t in_grade, tap_fn in_tap);
    // Builds the tab; call once it is owned by a shared_ptr.
    void init(const std::shared_ptr<rt::texture>& in_tab, const std::shared_ptr<rt::texture>& in_check, double in_width,
              double in_height);
    void select();
    void unselect();
    void clear();

    std::uint32_t grade() const { return grade_; }
    bool is_selected() const { return selected_; }
    const std::shared_ptr<util::scale9_btn>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& label() const { return label_; }
    const std::shared_ptr<rt::image>& check() const { return check_; }

private:
    std::uint32_t grade_;
    tap_fn tap_;
    bool selected_ = false;
    util::gpu::caption_rim::face face_;
    std::shared_ptr<util::scale9_btn> btn_;
    std::shared_ptr<rt::text_field> label_;
    std::shared_ptr<rt::image> check_;
};

}  // namespace ui::popups::card_compose
