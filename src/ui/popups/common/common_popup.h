#pragma once
// The message popup every feature uses for short messages and questions:
// a text with one or two buttons, each OK, Cancel or Confirm and each with
// an optional callback. One button stands in the middle and a tap outside
// the panel counts as choosing it; two stand side by side in the order
// given and only they close the popup. A request while it is up (or still
// closing) shows the new message in the same popup. Once hidden it is
// removed from the popup manager and the popup queue shows its next entry.
//
// The callbacks belong to the popup: they go when a new message replaces
// them or the popup is cleared, so nothing runs once it is gone.
#include <array>
#include <functional>
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/common/common_popup_data.h"
#include "runtime/display/image.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::common {

class common_popup : public popup::gpu::popup {
public:
    static constexpr unsigned BTN_OK = 0;
    static constexpr unsigned BTN_CANCEL = 1;
    static constexpr unsigned BTN_CONFIRM = 2;
    static constexpr unsigned BTN_COUNT = 3;
    // Two buttons stand this far apart, symmetric about the middle.
    static constexpr double BUTTON_GAP = 10;

    common_popup();
    ~common_popup() override;

    // A common_popup_data record, kept for the show after the build; false
    // for any other argument (the previous message stays) and while not built.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& message() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& deco() const { return img_deco_; }
    // The button of a kind (any other number is the OK button).
    const std::shared_ptr<util::gpu::button>& button_of(unsigned in_kind) const;

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void onHide() override;
    void touch_outside() override;
    // Back chooses the single button, or the left one of two (Cancel or No).
    bool closes_by_back() const override { return true; }
    void on_build_failed() override;

private:
    void make_buttons();
    void lay_out_buttons();
    void hide_buttons();
    void on_button(const util::gpu::button* in_button);

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::array<std::shared_ptr<util::gpu::button>, BTN_COUNT> btns_;
    std::shared_ptr<common_popup_data> data_;
    std::shared_ptr<util::gpu::button> left_btn_;
    common_popup_btn_data::callback_fn left_callback_;
    std::shared_ptr<util::gpu::button> right_btn_;
    common_popup_btn_data::callback_fn right_callback_;
    double left_x_ = 0;
    double center_x_ = 0;
    double right_x_ = 0;
};

}  // namespace ui::popups::common
