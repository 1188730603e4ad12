#pragma once
// The not-today box of the notice popups: a slot button with a check mark
// over it that takes no touches, so a tap on the mark reaches the slot. It
// is ticked exactly while the mark shows, and starts ticked. A tap plays
// the click and flips it; becoming ticked hides the owner popup, whose
// hide decides what the mark means.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::notice {

class check_box : public rt::container {
public:
    check_box(std::weak_ptr<popup::gpu::popup> in_owner, const std::shared_ptr<rt::texture>& in_button,
              const std::shared_ptr<rt::texture>& in_check);
    ~check_box() override;

    // False after clear.
    bool check() const;
    // Nothing after clear; ticking hides the owner with its animation.
    void set_check(bool in_value);
    // Releases the slot and the mark and forgets the owner; true.
    bool clear();

    const std::shared_ptr<util::gpu::button>& button() const { return btn_; }

private:
    void on_click();

    std::weak_ptr<popup::gpu::popup> owner_;
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_check_;
};

}  // namespace ui::popups::notice
