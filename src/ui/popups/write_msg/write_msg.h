#pragma once
// The write-message popup (77): the player types a short status message
// (at most 24 characters) and uploads it; the server's copy comes back as
// the user record's message. The entry is the platform's text field on the
// classic layers, hidden while the popup moves and shown once it stands.
// Confirm (which sends even an empty text) and close act once between
// them. Nothing in the game opens it; it goes when hidden.
#include <cstddef>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_input.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::write_msg {

class write_msg : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/coupon/";
    static constexpr std::size_t STR_LEN = 24;
    static constexpr double FONT_SIZE = 26;

    write_msg();
    ~write_msg() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<rt::text_input>& field() const { return txt_input_; }
    const std::shared_ptr<util::gpu::button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void onShow() override;
    void onHide() override;

private:
    void init_field();
    // Lays the entry over its backdrop, in the classic layer's own units.
    void place_field();
    void release_field();
    void on_confirm();

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_input_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_btn_;
    std::shared_ptr<util::gpu::button> btn_confirm_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_input> txt_input_;
    rt::subscription key_listener_;
};

}  // namespace ui::popups::write_msg
