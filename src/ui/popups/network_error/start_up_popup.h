#pragma once
// The base of the two blocking popups of the start-up path (the network
// error and the required update): built from the confirmation popup's own
// pictures in the atlas packaged with the program, since they show when
// the unpacked resources are missing or before any update; a message, one
// labelled button in the middle of the bottom row, and no closing by a tap
// outside. Once hidden it is removed from the popup manager, so the next
// show starts afresh.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::network_error {

class start_up_popup : public popup::gpu::popup {
public:
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& message() const { return txt_desc_; }

protected:
    // It goes once hidden; the texts are language ids, read when the popup
    // builds (the table sets them).
    start_up_popup(const std::int32_t& in_message_id, const std::int32_t& in_button_id);

    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    // The one button was pressed.
    virtual void on_button() = 0;

    std::shared_ptr<util::gpu::button> btn_;

private:
    const std::int32_t* message_id_;
    const std::int32_t* button_id_;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_bg_panel_;
    std::shared_ptr<rt::text_field> txt_desc_;
};

}  // namespace ui::popups::network_error
