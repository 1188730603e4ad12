#pragma once
// The confirmation popup: a message, one action button whose label the
// caller gives and a close button. The action runs the caller's callback
// and closes the popup; the close button only closes it, and a tap outside
// does nothing. Once hidden it is removed from the popup manager.
//
// The callback belongs to the popup: a new request replaces it and clear
// drops it, so nothing runs once the popup is gone.
#include <memory>
#include <string>

#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "runtime/display/image.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::common_confirm {

class common_confirm : public popup::gpu::popup {
public:
    static constexpr const char* KEY_BTN_STR = "btn_str";
    static constexpr const char* KEY_DESC = "desc";
    static constexpr const char* KEY_CALLBACK = "callback";

    common_confirm();
    ~common_confirm() override;

    // Keeps {btn_str, desc, callback} for the show after the build; false
    // while not built.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& message() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& deco() const { return img_deco_; }
    const std::shared_ptr<rt::text_field>& action_label() const { return txt_btn_; }
    const std::shared_ptr<util::gpu::button>& action_button() const { return btn_action_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;

private:
    void keep_argument(const rt::payload& in_obj);
    void on_action();
    void on_close();

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::button> btn_action_;
    std::shared_ptr<rt::text_field> txt_btn_;
    std::string btn_str_;
    std::string desc_;
    rt::payload callback_;
    // Counts the shows, so the action can tell that its callback asked for
    // another confirmation in this same popup.
    unsigned shows_ = 0;
};

}  // namespace ui::popups::common_confirm
