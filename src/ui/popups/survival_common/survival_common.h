#pragma once
// The survival notice (popup 55): one message in the survival mode's own
// dress and a confirm button. Its opener hands in {str, callback}; a show
// without an argument keeps what it holds, so the base's first show after
// the build still finds them. The callback runs on every hide that goes
// ahead (the button or a tap outside), at once, while the hide tween still
// plays. An empty text closes the popup at once and runs nothing. Once
// hidden it is removed from the popup manager.
//
// The confirm popup (66) of survival_common_confirm shares the build and
// changes the look and the buttons' rules through the look record.
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_common {

class survival_common : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_common_popup/";
    static constexpr const char* KEY_STR = "str";
    static constexpr const char* KEY_CALLBACK = "callback";

    survival_common();
    ~survival_common() override;

    // False while not built, and for an empty text (the popup then closes).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::string& text() const { return text_; }
    const std::shared_ptr<rt::text_field>& message() const { return txt_; }
    const std::shared_ptr<util::gpu::button>& confirm_button() const { return btn_confirm_; }
    // Null on the notice.
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    struct look {
        double overlay_alpha;
        double text_size;
        // The confirm popup: a close button, no closing by a tap outside,
        // the callback run by the confirm button only.
        bool is_confirm;
    };
    explicit survival_common(const look& in_look);

    void init() override;
    void init_contents() override;

private:
    void keep_argument(const rt::payload& in_obj);
    void on_confirm();
    void on_close();

    look look_;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_name_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<rt::text_field> txt_btn_;
    std::shared_ptr<util::gpu::button> btn_confirm_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::string text_;
    rt::payload callback_;
};

}  // namespace ui::popups::survival_common
