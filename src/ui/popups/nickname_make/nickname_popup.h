#pragma once
// What the two nickname popups share: the register atlas, a frame with a
// title over a panel holding one name field, and a confirm button that is
// enabled while the field holds a character. A confirm checks the network
// and sends the name through the session; the popup then waits for the
// session's "nickname changed" event. A tap outside never closes it, and
// once hidden it is removed from the popup manager, so the next opening
// starts with an empty field.
//
// One name is in flight at a time: from a confirm until its outcome is
// known (no connection, a refusal the session shows, the change) the
// confirm does nothing, and the popup heeds only the network answer and
// the change it is waiting for, since every listener hears every one.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/register/input_form.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::nickname_make {

class nickname_popup : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "register/";
    static constexpr double WIDTH = 600;
    static constexpr std::uint32_t CAPTION_ENABLED = 0x0099CC;
    static constexpr std::uint32_t CAPTION_DISABLED = 0xCCCCCC;

    ~nickname_popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<register_::input_form>& form() const { return form_nickname_; }
    const std::shared_ptr<util::scale9_btn>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    // True from a confirm until its outcome is known.
    bool is_busy() const { return is_busy_; }

protected:
    nickname_popup(unsigned in_kind, std::int32_t in_caption_id);

    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void complete_init() override;
    void onShow() override;
    void onHide() override;

    // The subclass's own controls, built after the button.
    virtual void init_extra();
    // The session has taken the name; the guards are free again.
    virtual void on_complete() = 0;

    std::string text_of(std::int32_t in_id) const;
    void play_click() const;

    std::shared_ptr<util::scale9_image> img_frame_;
    std::shared_ptr<util::scale9_image> img_layer_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::scale9_btn> btn_confirm_;
    std::shared_ptr<register_::input_form> form_nickname_;

private:
    void init_form();
    void init_button(double in_y);
    void listen();
    void refresh_button();
    void on_confirm();
    void on_network_result(int in_status);
    void on_nickname_change_complete();
    // Shows the error message; the player may try again once it is read.
    void refuse(const std::string& in_text);

    unsigned own_kind_;
    std::int32_t caption_id_;
    double height_ = 0;
    bool is_busy_ = false;
    bool awaits_network_ = false;
    bool awaits_answer_ = false;
    rt::subscription form_listener_;
    rt::subscription network_listener_;
    rt::subscription complete_listener_;
    rt::subscription message_hide_listener_;
};

}  // namespace ui::popups::nickname_make
